// An unbounded first-in-first-out queue that joins threads: items are moved in and out,
// never dropped or merged.
#pragma once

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

  // Waits while the queue is empty.
  T get_blocking() {
    std::unique_lock lock(mutex);
    available.wait(lock, [this] { return !items.empty(); });
    T item = std::move(items.front());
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
