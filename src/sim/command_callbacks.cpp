#include "sim/command_callbacks.h"

#include <iterator>
#include <utility>

#include "sim/guarded.h"

namespace {
void destroyNewestFirst(std::vector<CommandCallbacks::Job>& jobs) {
  while (!jobs.empty()) jobs.pop_back();
}
}  // namespace

void CommandCallbacks::add(Job job) {
  // While a job runs, `jobs` must not grow: the running job's storage would move.
  (running ? added : jobs).push_back(std::move(job));
}

void CommandCallbacks::run() {
  running = true;
  for (auto i = jobs.size(); i-- > 0;) {
    // A job that throws is finished: it is dropped, and the other jobs go on.
    bool const again = guarded(log, "a command job", jobs[i], false);
    if (clearRequested) break;
    if (!again) {
      jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));
      log << "Finished callback, erasing job (total " << size() << ")\n";
    }
  }
  running = false;
  if (clearRequested) {
    clearRequested = false;
    clear();
    return;
  }
  jobs.insert(jobs.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  added.clear();
}

void CommandCallbacks::clear() {
  if (running) {
    clearRequested = true;
    destroyNewestFirst(added);
    return;
  }
  destroyNewestFirst(added);
  destroyNewestFirst(jobs);
}
