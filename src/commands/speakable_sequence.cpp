/*
 * Renders a sequence by rendering each part in the same mode and joining the results with that
 * mode's separator. This lets the written text, the SAPI text and the speech text each use
 * different glue. The sequence owns its parts and renders them in the order they were appended.
 */
#include "commands/speakable_sequence.h"

#include <utility>

namespace {

// Once the result holds text, every further part is preceded by the separator, even a
// part that renders empty; a separator never leads the result.
template <typename Render>
std::string join(const std::vector<std::unique_ptr<Speakable>>& parts,
                 const std::string& separator, Render render) {
  std::string result;
  for (const auto& part : parts) {
    // The check is on the result, not on the position, so empty leading parts add no separator:
    // with "-", the parts "", "a", "b" give "a-b", while "a", "", "b" give "a--b".
    if (!result.empty()) result += separator;
    result += render(*part);
  }
  return result;
}

}  // namespace

SpeakableSequence::SpeakableSequence(std::string display_separator, std::string sapi_separator,
                                     std::string speech_separator)
    : display_separator_(std::move(display_separator)),
      sapi_separator_(std::move(sapi_separator)),
      speech_separator_(std::move(speech_separator)) {}

void SpeakableSequence::append(std::unique_ptr<Speakable> part) {
  parts_.push_back(std::move(part));
}

std::string SpeakableSequence::getDisplayString() const {
  return join(parts_, display_separator_, [](const Speakable& s) { return s.getDisplayString(); });
}

std::string SpeakableSequence::getSAPIString() const {
  return join(parts_, sapi_separator_, [](const Speakable& s) { return s.getSAPIString(); });
}

std::string SpeakableSequence::getNSSSString() const {
  return join(parts_, speech_separator_, [](const Speakable& s) { return s.getNSSSString(); });
}

std::unique_ptr<Speakable> operator+(std::unique_ptr<Speakable> left,
                                     std::unique_ptr<Speakable> right) {
  // The empty separators leave the two pieces touching, so any blank between them must sit inside
  // their own text.
  auto sequence = std::make_unique<SpeakableSequence>("", "", "");
  sequence->append(std::move(left));
  sequence->append(std::move(right));
  return sequence;
}
