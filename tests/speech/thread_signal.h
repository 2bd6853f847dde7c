// A one-way signal between test threads: one side raises it, the other waits for it. The
// wait has a generous limit only so that a broken code path fails the test instead of
// hanging it; no test depends on how long anything takes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

class ThreadSignal {
 public:
  void raise() {
    std::lock_guard lock(mutex);
    raised = true;
    changed.notify_all();
  }
  // True once raised; false when the limit passed first.
  bool wait() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::minutes(2), [this] { return raised; });
  }
  bool isRaised() {
    std::lock_guard lock(mutex);
    return raised;
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  bool raised = false;  // guarded by mutex
};
