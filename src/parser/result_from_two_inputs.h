// The value type of a sequence of A then B, and how two values are joined into it.
// std::nullptr_t (no value) drops out; two plain values make a pair; a pair and a plain
// value make a triple. Other forms are not used by any grammar and do not compile.
#pragma once
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace parser_detail {

template <typename T>
struct IsTuple : std::false_type {};
template <typename... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};

template <typename T>
constexpr bool isNone = std::is_same_v<T, std::nullptr_t>;
template <typename T>
constexpr bool isPlain = !isNone<T> && !IsTuple<T>::value;
template <typename T>
struct IsPair : std::false_type {};
template <typename X, typename Y>
struct IsPair<std::tuple<X, Y>> : std::true_type {};

template <typename>
constexpr bool unsupportedJoin = false;

template <typename A, typename B>
auto joinValues(A a, B b) {
  if constexpr (isNone<A> && isNone<B>) {
    return nullptr;
  } else if constexpr (isNone<A>) {
    return b;
  } else if constexpr (isNone<B>) {
    return a;
  } else if constexpr (isPlain<A> && isPlain<B>) {
    return std::tuple<A, B>(std::move(a), std::move(b));
  } else if constexpr (IsPair<A>::value && isPlain<B>) {
    return std::tuple_cat(std::move(a), std::tuple<B>(std::move(b)));
  } else {
    static_assert(unsupportedJoin<A>, "a sequence joins no value, two plain values, or a pair and a plain value");
  }
}

}  // namespace parser_detail

template <typename A, typename B>
struct ResultFromTwoInputs {
  using type = decltype(parser_detail::joinValues(std::declval<A>(), std::declval<B>()));

  static type join(A&& a, B&& b) { return parser_detail::joinValues<A, B>(std::move(a), std::move(b)); }
};
