// The table of answer templates. A "%" in a template marks where one value goes
// (see response_filling.h); a few answers have several wordings, picked at random.
#pragma once
#include <cstdint>
#include <string>

// Answers are known by number only: response_message_t{82} is "Altitude % feet".
enum class response_message_t : std::int32_t {};

// The template of an answer. For the answers with several wordings this draws one
// number from std::rand() (seed it with std::srand to repeat a choice); for all the
// others it draws nothing. A number without an answer gives a plain non-empty text.
std::string getCommandResponseMessage(response_message_t id);
