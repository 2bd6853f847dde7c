// One background thread that handles requests with the latest value only: a request while
// the job runs waits for it, and a request that finds another one waiting replaces it, so
// no queue of stale work builds up however often the caller asks. The caller never waits.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "sim/guarded.h"

template <class Value>
class LatestRequestThread {
 public:
  using Job = std::function<void(Value const&)>;

  // What `job` throws is logged naming `where`, and the thread goes on.
  LatestRequestThread(std::ostream& log, std::string where, Job job)
      : log(log), where(std::move(where)), job(std::move(job)) {}
  LatestRequestThread(LatestRequestThread const&) = delete;
  LatestRequestThread& operator=(LatestRequestThread const&) = delete;
  ~LatestRequestThread() { stop(); }

  // Hands `value` to the thread, started at the first request, and returns at once. Ignored
  // once a stop was requested; logged and dropped when no thread can be started.
  void request(Value value) {
    std::lock_guard lock(mutex);
    if (stopRequested) return;
    if (!thread.joinable()) {
      try {
        thread = std::thread(&LatestRequestThread::run, this);
      } catch (...) {
        logEscapedException(log, where);
        return;
      }
    }
    pending = std::move(value);
    changed.notify_all();
  }

  // Waits until no request waits and none is being handled, or until `deadline`; true when
  // that came.
  bool waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return changed.wait_until(lock, deadline, [this] { return !pending && !running; });
  }

  // Drops a waiting request and lets the thread end after the job it runs. A job checks
  // `stopping` between its steps to end sooner.
  void requestStop() {
    std::lock_guard lock(mutex);
    stopRequested = true;
    stopFlag = true;
    pending.reset();
    changed.notify_all();
  }
  bool stopping() const { return stopFlag; }

  // Requests the stop and joins: nothing of the job runs after this returns.
  void stop() {
    requestStop();
    if (thread.joinable()) thread.join();
  }

 private:
  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return stopRequested || pending; });
      if (stopRequested) return;
      Value value = std::move(*pending);
      pending.reset();
      running = true;
      lock.unlock();
      guarded(log, where, [&] { job(value); });
      lock.lock();
      running = false;
      changed.notify_all();
    }
  }

  std::ostream& log;
  std::string const where;
  Job const job;
  std::mutex mutex;
  std::condition_variable changed;  // any change of the three below
  std::optional<Value> pending;     // guarded by mutex
  bool running = false;             // guarded by mutex
  bool stopRequested = false;       // guarded by mutex
  std::atomic<bool> stopFlag = false;  // stopRequested, for the job to read without the lock
  std::thread thread;               // started under mutex; joined by stop on the owner's thread
};
