// Draws the pictures of the "Commands" and About windows at build time:
//   make_ui_pictures <font folder> <version> <command_list.png> <about_dialog.png>
// The command reference is checked against the grammar first: a pattern or example the
// parser does not accept stops the build, so the picture never teaches a phrase that fails.
#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "command_reference.h"
#include "grammar/parser.h"

namespace {

using aerolocution::tools::Canvas;
using aerolocution::tools::Colour;
using aerolocution::tools::FontStyle;

// The colours of the simulator's window frame, so the picture sits well in it.
constexpr Colour kBackground{0.09, 0.11, 0.14};
constexpr Colour kHeading{0.55, 0.78, 1.0};
constexpr Colour kPattern{0.93, 0.94, 0.96};
constexpr Colour kExample{0.68, 0.72, 0.78};
constexpr Colour kRule{0.27, 0.31, 0.36};

constexpr int kCommandsWidth = 1180;
constexpr int kCommandsHeight = 760;
constexpr int kColumns = 3;
constexpr double kMargin = 20;
constexpr double kColumnGap = 24;

// Splits the phrase on whitespace into Words and counts it as accepted when the full parser
// returns at least one match.
bool parses(const Parser& parser, const std::string& phrase) {
  Words words;
  std::istringstream in(phrase);
  for (std::string w; in >> w;) words.push_back(w);
  return !parser.full_parser.match(words).empty();
}

// Every phrase the reference shows that the grammar refuses, as "category: phrase".
std::vector<std::string> refusedPhrases() {
  // One parser is built here and reused for every pattern phrase and example below.
  const Parser parser({}, std::cerr);
  std::vector<std::string> refused;
  for (const auto& category : aerolocution::tools::commandReference()) {
    for (const auto& pattern : category.patterns) {
      const auto phrases = aerolocution::tools::phrasesOf(pattern);
      // An empty expansion means a slot has no values or a bracket is unbalanced; it is reported
      // and counted as a refusal, so the build stops.
      if (phrases.empty()) refused.push_back(category.title + ": malformed pattern " + pattern);
      for (const auto& phrase : phrases)
        if (!parses(parser, phrase)) refused.push_back(category.title + ": " + phrase + " (from " + pattern + ")");
    }
    // Examples are checked word for word, without expansion, so slot or bracket syntax in an
    // example is parsed literally.
    for (const auto& example : category.examples)
      if (!parses(parser, example)) refused.push_back(category.title + ": " + example);
  }
  return refused;
}

// Splits a slot's values into lines no wider than `width`, the slot's name leading.
std::vector<std::string> valueLines(Canvas& canvas, const std::string& slot, double width, double size) {
  std::vector<std::string> lines;
  // The slot name is followed by a space here and another space before the first value. For
  // "<side>" with {"left", "right"}, this gives "<side>  left, right".
  std::string line = slot + " ";
  const auto& values = aerolocution::tools::slotValues().at(slot);
  // Every value but the last gets a trailing comma. A value that would push the line past `width`
  // starts a new line indented four spaces.
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string item = values[i] + (i + 1 < values.size() ? "," : "");
    const std::string longer = line + " " + item;
    // A single value wider than `width` still gets its own line and overflows, because nothing
    // splits it further.
    if (canvas.textWidth(longer, size, FontStyle::Regular) > width) {
      lines.push_back(line);
      line = "    " + item;
    } else {
      line = longer;
    }
  }
  lines.push_back(line);
  return lines;
}

// Splits the examples into lines no wider than `width`.
std::vector<std::string> exampleLines(Canvas& canvas, const std::vector<std::string>& examples, double width,
                                      double size) {
  std::vector<std::string> lines;
  std::string line;
  for (const auto& example : examples) {
    // Each example is wrapped in curly quotes, and examples on the same line are separated by
    // three spaces.
    const std::string item = "\u201c" + example + "\u201d";
    const std::string longer = line.empty() ? item : line + "   " + item;
    // The first item on a line is never measured, so an empty line is never pushed. An over-wide
    // example simply overflows.
    if (!line.empty() && canvas.textWidth(longer, size, FontStyle::Oblique) > width) {
      lines.push_back(line);
      line = item;
    } else {
      line = longer;
    }
  }
  // With no examples, this returns no lines and the category draws nothing for them.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool drawCommands(const std::string& fonts, const std::string& path) {
  Canvas canvas(kCommandsWidth, kCommandsHeight, fonts);
  canvas.fill(kBackground);
  canvas.text("What you can say", kMargin, 34, 20, FontStyle::Bold, kPattern);
  canvas.text("Hold push-to-talk, or say \u201ccopilot\u201d first, then a phrase. Numbers are spoken digit by digit.",
              kMargin, 56, 12.5, FontStyle::Regular, kExample);
  canvas.rectangle(kMargin, 66, kCommandsWidth - 2 * kMargin, 1, kRule);

  const double column_width = (kCommandsWidth - 2 * kMargin - (kColumns - 1) * kColumnGap) / kColumns;
  const double top = 90;
  const double bottom = kCommandsHeight - 40;
  int column = 0;
  double y = top;
  for (const auto& category : aerolocution::tools::commandReference()) {
    const auto examples = exampleLines(canvas, category.examples, column_width - 12, 11.5);
    // Estimates the category's height from the same steps used to draw it below: 18 for the
    // heading, 16 per pattern, 15 per example line and a gap of 10. The two must be kept in step.
    const double height = 18 + 16.0 * static_cast<double>(category.patterns.size()) +
                          15.0 * static_cast<double>(examples.size()) + 10;
    // The `y > top` test keeps a category taller than a column from jumping forever; it is drawn
    // from the top and runs past `bottom`. For example, with y = 600 and height = 150, 750 > 720,
    // so the category moves to the next column.
    if (y + height > bottom && y > top) {
      ++column;
      y = top;
    }
    // A category that would need a fourth column fails the whole picture rather than drawing off
    // the canvas.
    if (column >= kColumns) {
      std::fprintf(stderr, "make_ui_pictures: the command reference does not fit in %d x %d\n", kCommandsWidth,
                   kCommandsHeight);
      return false;
    }
    const double x = kMargin + column * (column_width + kColumnGap);
    canvas.text(category.title, x, y, 14, FontStyle::Bold, kHeading);
    y += 18;
    for (const auto& pattern : category.patterns) {
      canvas.text(pattern, x + 8, y, 12.5, FontStyle::Regular, kPattern);
      y += 16;
    }
    for (const auto& line : examples) {
      canvas.text(line, x + 8, y, 11.5, FontStyle::Oblique, kExample);
      y += 15;
    }
    y += 10;
  }

  // What the slots may be, in the space left.
  std::vector<std::string> legend;
  for (const auto& slot : aerolocution::tools::listedSlots())
    for (const auto& line : valueLines(canvas, slot, column_width - 12, 11.5)) legend.push_back(line);
  // The legend is moved as a block, at 13 per line. If it is taller than a full column, it is
  // still drawn and runs past `bottom`.
  if (y + 18 + 13.0 * static_cast<double>(legend.size()) > bottom) {
    ++column;
    y = top;
  }
  if (column >= kColumns) {
    std::fprintf(stderr, "make_ui_pictures: the slot values do not fit in %d x %d\n", kCommandsWidth, kCommandsHeight);
    return false;
  }
  const double x = kMargin + column * (column_width + kColumnGap);
  canvas.text("Values to choose from", x, y, 14, FontStyle::Bold, kHeading);
  y += 18;
  for (const auto& line : legend) {
    canvas.text(line, x + 8, y, 11.5, FontStyle::Regular, kPattern);
    y += 13;
  }

  // The footer sits below `bottom` (720): the rule at 730 and the text baseline at 748.
  canvas.rectangle(kMargin, kCommandsHeight - 30, kCommandsWidth - 2 * kMargin, 1, kRule);
  canvas.text("<slot>: a value you speak.   [words]: may be left out.   Your own phrases: "
              "Aerolocution menu, Edit custom commands...",
              kMargin, kCommandsHeight - 12, 12, FontStyle::Regular, kExample);
  // The result reports only whether the file was written.
  return canvas.save(path);
}

bool drawAbout(const std::string& fonts, const std::string& version, const std::string& path) {
  // The About picture has a fixed size, with the version supplied from the command line.
  Canvas canvas(400, 200, fonts);
  canvas.fill(kBackground);
  canvas.text("Aerolocution", 20, 44, 28, FontStyle::Bold, kPattern);
  canvas.text("Voice control for X-Plane, version " + version, 20, 68, 13, FontStyle::Regular, kHeading);
  canvas.rectangle(20, 80, 360, 1, kRule);
  const char* const lines[] = {
      "Built on pocketsphinx and sphinxbase (recognition),",
      "eSpeak NG (speech), WebRTC audio processing, PortAudio,",
      "libsamplerate, libpng, libcurl, nlohmann/json and valijson.",
      "Pictures drawn with Cairo and FreeType in DejaVu fonts.",
  };
  // The four credit lines fall at 104, 122, 140 and 158, inside the 200-pixel height.
  double y = 104;
  for (const char* line : lines) {
    canvas.text(line, 20, y, 11.5, FontStyle::Regular, kExample);
    y += 18;
  }
  return canvas.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  // Exit status 2 means wrong usage. Status 1 means a refused phrase, a layout that does not fit,
  // a failed save or an exception.
  if (argc != 5) {
    std::fprintf(stderr, "usage: make_ui_pictures <font folder> <version> <command_list.png> <about_dialog.png>\n");
    return 2;
  }
  try {
    // The grammar check runs before any drawing, so no picture is written while any phrase is
    // refused.
    const auto refused = refusedPhrases();
    for (const auto& phrase : refused) std::fprintf(stderr, "make_ui_pictures: the grammar refuses %s\n", phrase.c_str());
    if (!refused.empty()) return 1;
    if (!drawCommands(argv[1], argv[3])) return 1;
    // The About picture is drawn only after the commands picture has succeeded.
    if (!drawAbout(argv[1], argv[2], argv[4])) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_ui_pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
