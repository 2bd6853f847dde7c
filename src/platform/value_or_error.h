// The result of an operation that can fail with a reason: either its value or an error
// text, with a flag telling which.
#pragma once
#include <string>
#include <utility>
#include <variant>

template <class T>
class ValueOrError {
 public:
  ValueOrError(T value) : content(std::in_place_index<0>, std::move(value)) {}
  static ValueOrError success(T value) { return ValueOrError(std::move(value)); }
  static ValueOrError failure(std::string text) { return ValueOrError(Error{std::move(text)}); }

  bool ok() const { return content.index() == 0; }
  explicit operator bool() const { return ok(); }
  // Only when ok().
  T& value() { return std::get<0>(content); }
  T const& value() const { return std::get<0>(content); }
  // Only when !ok().
  std::string const& error() const { return std::get<1>(content).text; }

 private:
  struct Error {
    std::string text;
  };
  explicit ValueOrError(Error error) : content(std::in_place_index<1>, std::move(error)) {}
  std::variant<T, Error> content;
};

// Success without a value, or an error text.
template <>
class ValueOrError<void> {
 public:
  ValueOrError() = default;
  static ValueOrError success() { return ValueOrError(); }
  static ValueOrError failure(std::string text) {
    ValueOrError result;
    result.failed = true;
    result.text = std::move(text);
    return result;
  }

  bool ok() const { return !failed; }
  explicit operator bool() const { return ok(); }
  std::string const& error() const { return text; }

 private:
  bool failed = false;
  std::string text;
};
