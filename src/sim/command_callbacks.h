// The command jobs: work that a command or an aircraft system spreads over several frames.
// Every frame each pending job is called once, newest first, until it returns false.
#pragma once
#include <functional>
#include <ostream>
#include <vector>

class CommandCallbacks {
 public:
  using Job = std::function<bool()>;

  explicit CommandCallbacks(std::ostream& log) : log(log) {}
  CommandCallbacks(CommandCallbacks const&) = delete;
  CommandCallbacks& operator=(CommandCallbacks const&) = delete;

  // Adds a job; one added while the jobs run is first called in the next frame's run.
  void add(Job job);
  // Calls every pending job once, newest first, and removes those that return false.
  void run();
  // Drops every job without calling it, newest first.
  void clear();

  std::size_t size() const { return jobs.size() + added.size(); }

 private:
  std::vector<Job> jobs;   // oldest first
  std::vector<Job> added;  // added during a run, joined to `jobs` when it ends
  std::ostream& log;
  bool running = false;
  bool clearRequested = false;  // clear() during a run: drop all once the current job returns
};
