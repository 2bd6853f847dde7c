// Fills an answer template with its values: each "%" of the text is replaced by one
// value, left to right, and the result renders as the texts and values in order.
//   fillResponse<SpeakableOnOff>(response_message_t{102}, on_off_t::On)
//   fillResponse<SpeakableRadio, SpeakableFrequency>(response_message_t{163},
//                                                    radio_t::COM1, 118525000)
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "commands/response_messages.h"
#include "commands/speakable.h"
#include "commands/speakable_sequence.h"
#include "commands/speakable_string.h"

// The text before and after the last "%". A text without "%" is all "before", so a
// value given for it follows the text.
struct PlaceholderCut {
  std::string before;
  std::string after;
};
PlaceholderCut cutAtLastPlaceholder(const std::string& text);

// `text` with its one "%" replaced by `value`.
template <typename Kind>
std::unique_ptr<Speakable> fillResponseFill(const std::string& text, std::unique_ptr<Kind> value) {
  PlaceholderCut cut = cutAtLastPlaceholder(text);
  std::unique_ptr<Speakable> after = std::make_unique<SpeakableString>(std::move(cut.after));
  std::unique_ptr<Speakable> before = std::make_unique<SpeakableString>(std::move(cut.before));
  return (std::move(before) + std::move(value)) + std::move(after);
}

// `text` with its first "%" replaced by `first` and its second by `second`.
template <typename First, typename Second>
std::unique_ptr<Speakable> fillResponseFill(const std::string& text, std::unique_ptr<First> first,
                                            std::unique_ptr<Second> second) {
  PlaceholderCut cut = cutAtLastPlaceholder(text);
  std::unique_ptr<Speakable> after = std::make_unique<SpeakableString>(std::move(cut.after));
  std::unique_ptr<Speakable> head = fillResponseFill<First>(cut.before, std::move(first));
  return (std::move(head) + std::move(second)) + std::move(after);
}

// The answer `id` with its value, which is made into a `Kind`.
template <typename Kind>
std::unique_ptr<Speakable> fillResponse(response_message_t id, typename Kind::from_type value) {
  const std::string text = getCommandResponseMessage(id);
  return fillResponseFill<Kind>(text, std::make_unique<Kind>(std::move(value)));
}

// The answer `id` with its two values, made into a `First` and a `Second`.
template <typename First, typename Second>
std::unique_ptr<Speakable> fillResponse(response_message_t id, typename First::from_type first,
                                        typename Second::from_type second) {
  const std::string text = getCommandResponseMessage(id);
  auto first_piece = std::make_unique<First>(std::move(first));
  auto second_piece = std::make_unique<Second>(std::move(second));
  return fillResponseFill<First, Second>(text, std::move(first_piece), std::move(second_piece));
}
