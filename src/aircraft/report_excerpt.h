// The start of a long error report, short enough for a window that draws every line.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Lines a report window shows at most, and bytes of each line.
constexpr std::size_t kReportExcerptLines = 100;
constexpr std::size_t kReportExcerptLineLength = 200;

// `report` when it is short enough; else its first `maxLines` lines, each cut to `maxLineLength`
// bytes (never inside a UTF-8 character) with "..." after a cut, and a last line saying how many
// lines were left out.
std::string reportExcerpt(std::string_view report, std::size_t maxLines = kReportExcerptLines,
                          std::size_t maxLineLength = kReportExcerptLineLength);
