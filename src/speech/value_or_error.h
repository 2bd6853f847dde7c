// A value or the text of the error that prevented it, with a flag that tells which.
#pragma once

#include <string>
#include <utility>
#include <variant>

struct Unit {};

template <typename T>
class ValueOrError {
 public:
  static ValueOrError success(T value) { return ValueOrError(std::in_place_index<0>, std::move(value)); }
  static ValueOrError failure(std::string error) { return ValueOrError(std::in_place_index<1>, std::move(error)); }

  bool ok() const { return content.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(content); }
  T const& value() const { return std::get<0>(content); }
  std::string const& error() const { return std::get<1>(content); }

 private:
  template <std::size_t I, typename V>
  ValueOrError(std::in_place_index_t<I> index, V&& v) : content(index, std::forward<V>(v)) {}
  std::variant<T, std::string> content;
};
