// How an alternative hands on its parts' parses: ordered by end position, stably, so that
// an earlier part's entries stay before a later part's where they end at the same word;
// runs of equal entries collapsed to their first. Commands compare by identity, so no two
// of them are ever merged here.
#pragma once
#include <algorithm>
#include <tuple>

#include "parser/parse_types.h"

template <typename T>
void orderAlternativeResults(ResultList<T>& results) {
  const auto byEnd = [](const ResultEntry<T>& a, const ResultEntry<T>& b) {
    return std::get<1>(a) < std::get<1>(b);
  };
  if (!std::is_sorted(results.begin(), results.end(), byEnd)) {
    std::stable_sort(results.begin(), results.end(), byEnd);
  }
  const auto same = [](const ResultEntry<T>& a, const ResultEntry<T>& b) {
    return std::get<1>(a) == std::get<1>(b) && std::get<0>(a) == std::get<0>(b);
  };
  results.erase(std::unique(results.begin(), results.end(), same), results.end());
}
