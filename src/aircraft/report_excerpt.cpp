/*
 * Walks the report one line at a time up to the line limit, cuts each kept line to whole UTF-8
 * characters within the byte limit, and then counts the lines it did not reach.
 */
#include "aircraft/report_excerpt.h"

#include "parser/utf8_text.h"

std::string reportExcerpt(std::string_view report, std::size_t maxLines, std::size_t maxLineLength) {
  std::string excerpt;
  std::size_t lines = 0;
  std::size_t position = 0;
  while (position < report.size() && lines < maxLines) {
    const auto end = report.find('\n', position);
    const auto line = report.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
    const auto kept = line.substr(0, wholeCharacterBytes(line, maxLineLength));
    excerpt += kept;
    if (kept.size() < line.size()) excerpt += "...";
    if (end != std::string_view::npos) excerpt += '\n';
    ++lines;
    position = end == std::string_view::npos ? report.size() : end + 1;
  }
  if (position < report.size()) {
    std::size_t more = 0;
    for (auto i = position; i < report.size(); ++i) more += report[i] == '\n' ? 1 : 0;
    // A final line without a trailing newline has no '\n' to count: with "a\nb" left over, one
    // newline plus this gives "2 more lines".
    if (report.back() != '\n') ++more;
    excerpt += "... and " + std::to_string(more) + (more == 1 ? " more line" : " more lines") + "\n";
  }
  return excerpt;
}
