// An unbounded first-in-first-out queue that joins threads: items are moved in and out,
// never dropped or merged.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

template <typename T>
class SynchronizedQueue {
 public:
  void push(T item) {
    {
      std::lock_guard lock(mutex);
      items.push_back(std::move(item));
    }
    available.notify_one();
  }

  // Appends the item after calling `stamp` on it under the queue's lock, so that whatever
  // `stamp` numbers comes out in queue order, whichever thread pushes.
  template <typename Stamp>
  void push(T item, Stamp&& stamp) {
    {
      std::lock_guard lock(mutex);
      stamp(item);
      items.push_back(std::move(item));
    }
    available.notify_one();
  }

  // Waits while the queue is empty.
  T get_blocking() {
    std::unique_lock lock(mutex);
    available.wait(lock, [this] { return !items.empty(); });
    T item = std::move(items.front());
    items.pop_front();
    return item;
  }

  // Waits while the queue is empty, but not past `deadline`: nothing when it passed first.
  std::optional<T> get_blocking_until(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    if (!available.wait_until(lock, deadline, [this] { return !items.empty(); })) return std::nullopt;
    std::optional<T> item(std::move(items.front()));
    items.pop_front();
    return item;
  }

  // Never waits: nothing when the queue is empty.
  std::optional<T> get() {
    std::lock_guard lock(mutex);
    if (items.empty()) return std::nullopt;
    std::optional<T> item(std::move(items.front()));
    items.pop_front();
    return item;
  }

 private:
  std::mutex mutex;  // guards items
  std::condition_variable available;
  std::deque<T> items;
};
