#include "sim/commandable.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <system_error>

#include "sim/dataref.h"

namespace {
// The number at the start of the text, read like std::stoi / std::stof (leading blanks
// skipped, an optional sign, trailing text ignored) but without the locale's decimal
// comma; false when there is none or it is out of range.
template <class Number>
bool readLeadingNumber(std::string_view text, Number& number) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  if (text.size() >= 2 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc();
}
}  // namespace

Commandable::Commandable(std::string actionText) : action(std::move(actionText)) {
  auto const equals = action.find('=');
  if (equals == std::string::npos) {
    command.emplace(action);
    return;
  }
  auto const [name, element] = splitDRNameIfArray(action.substr(0, equals));
  index = element;
  ref = XPLMFindDataRef(name.c_str());
  if (!ref) throw DatarefMissingError(name);
  types = XPLMGetDataRefTypes(ref);
  if (!(types & kNumberTypes)) throw DatarefTypeError(name, types);
  checkElementIndex(name, ref, types, index);

  std::string_view const valueText = std::string_view(action).substr(equals + 1);
  bool const read = (types & (xplmType_Float | xplmType_FloatArray)) ? readLeadingNumber(valueText, value.f)
                                                                      : readLeadingNumber(valueText, value.i);
  if (!read) throw DatarefAssignValueError(name);
}

void Commandable::commandOnce() const {
  if (command) {
    XPLMCommandOnce(command->ref);
    return;
  }
  // Only the member that the constructor chose by the dataref's type is read.
  if (types & xplmType_Float) {
    XPLMSetDataf(ref, value.f);
  } else if (types & xplmType_FloatArray) {
    float f = value.f;
    XPLMSetDatavf(ref, &f, index, 1);
  } else if (types & xplmType_Int) {
    XPLMSetDatai(ref, value.i);
  } else {
    int i = value.i;
    XPLMSetDatavi(ref, &i, index, 1);
  }
}
