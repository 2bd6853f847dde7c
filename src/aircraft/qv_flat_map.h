// An ordered map kept as one sorted vector of (key, value) pairs: compact, cache-friendly
// look-ups by binary search. The first value stored under a key stays.
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <typename Key, typename Value, typename Compare = std::less<Key>>
class QVFlatMap {
public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  QVFlatMap() = default;

  // Builds the map from pairs in any order in O(n log n); of equal keys the earliest pair
  // stays, exactly as if the pairs had been inserted one by one in that order.
  explicit QVFlatMap(std::vector<value_type> pairs) : entries_(std::move(pairs)) {
    auto byKey = [this](const value_type& a, const value_type& b) { return less_(a.first, b.first); };
    std::stable_sort(entries_.begin(), entries_.end(), byKey);
    auto sameKey = [this](const value_type& a, const value_type& b) {
      return !less_(a.first, b.first) && !less_(b.first, a.first);
    };
    entries_.erase(std::unique(entries_.begin(), entries_.end(), sameKey), entries_.end());
  }

  void reserve(std::size_t count) { entries_.reserve(count); }

  std::pair<iterator, bool> insert(value_type&& pair) {
    auto position = lowerBound(pair.first);
    if (position != entries_.end() && !less_(pair.first, position->first)) return {position, false};
    return {entries_.insert(position, std::move(pair)), true};
  }

  const_iterator find(const Key& key) const {
    auto position = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [this](const value_type& entry, const Key& k) { return less_(entry.first, k); });
    if (position == entries_.end() || less_(key, position->first)) return entries_.end();
    return position;
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

private:
  iterator lowerBound(const Key& key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [this](const value_type& entry, const Key& k) { return less_(entry.first, k); });
  }

  std::vector<value_type> entries_;
  [[no_unique_address]] Compare less_{};
};
