/*
 * Keeps each flight loop in a map keyed by an id that also serves as its opaque handle. create
 * records the clock as the loop's base, and schedule turns an interval into a due time or a due
 * frame, counted from now or from that base. runFrame collects the due loops, orders them by
 * phase, calls each one as its owner and reschedules it from the callback's return value. A
 * callback may destroy any loop, itself included, so runFrame looks each id up again before and
 * after each call.
 */
#include "flight_loop_scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace aerolocution::host {
namespace {
// Absorbs the rounding of a float frame period summed over many frames.
constexpr double kTimeSlack = 1e-6;
}  // namespace

XPLMFlightLoopID FlightLoopScheduler::create(const XPLMCreateFlightLoop_t& params, int owner) {
  // A null callback gives a null handle and uses up no id.
  if (params.callbackFunc == nullptr) return nullptr;
  // Ids start at 1 and only grow, so a created loop's handle is never null.
  const intptr_t id = next_id_++;
  FlightLoop& loop = loops_[id];
  loop.owner = owner;
  loop.phase = params.phase;
  loop.callback = params.callbackFunc;
  loop.refcon = params.refcon;
  // A schedule that is not relative to now counts from this base until the first call moves it.
  loop.base_time = clock_.elapsed;
  loop.base_frame = clock_.frame;
  return reinterpret_cast<XPLMFlightLoopID>(id);
}

void FlightLoopScheduler::destroy(XPLMFlightLoopID id) { loops_.erase(reinterpret_cast<intptr_t>(id)); }

const FlightLoop* FlightLoopScheduler::find(XPLMFlightLoopID id) const {
  auto it = loops_.find(reinterpret_cast<intptr_t>(id));
  return it == loops_.end() ? nullptr : &it->second;
}

void FlightLoopScheduler::applyInterval(FlightLoop& loop, float interval, double from_time,
                                        long long from_frame) {
  // NaN fails both comparisons, so it unschedules the loop just as zero does.
  if (!(interval > 0.0f) && !(interval < 0.0f)) {  // 0 or NaN
    loop.scheduled = false;
    return;
  }
  loop.scheduled = true;
  loop.by_frames = interval < 0.0f;
  if (loop.by_frames) {
    // A negative interval counts frames: -2.6 rounds to 3 frames, and -0.3 rounds to 0, which is
    // raised to 1. The 1e12 cap keeps a huge float within range of the cast.
    const double frames = std::max(1.0, std::round(-static_cast<double>(interval)));
    loop.due_frame = from_frame + static_cast<long long>(std::min(frames, 1e12));
  } else {
    loop.due_time = from_time + interval;
  }
}

void FlightLoopScheduler::schedule(XPLMFlightLoopID id, float interval, bool relative_to_now) {
  auto it = loops_.find(reinterpret_cast<intptr_t>(id));
  if (it == loops_.end()) return;
  FlightLoop& loop = it->second;
  // Counting from the base means counting from the last call: a loop called at 10.0 s and
  // scheduled at 10.4 s with 1.0 is due at 11.0 s.
  if (relative_to_now)
    applyInterval(loop, interval, clock_.elapsed, clock_.frame);
  else
    applyInterval(loop, interval, loop.base_time, loop.base_frame);
}

void FlightLoopScheduler::runFrame() {
  std::vector<std::pair<int, intptr_t>> due;
  for (const auto& [id, loop] : loops_) {
    if (!loop.scheduled) continue;
    const bool ready = loop.by_frames ? clock_.frame >= loop.due_frame
                                      : clock_.elapsed + kTimeSlack >= loop.due_time;
    if (ready) due.emplace_back(loop.phase, id);
  }
  // The map yields ids in ascending order, and the stable sort keeps that order within each phase.
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [phase, id] : due) {
    auto it = loops_.find(id);  // an earlier callback may have destroyed it
    if (it == loops_.end()) continue;
    FlightLoop& loop = it->second;
    const auto since_last = static_cast<float>(clock_.elapsed - loop.base_time);
    // The return value alone decides the next call, and it replaces any schedule the callback set
    // for itself.
    loop.scheduled = false;
    float next = 0.0f;
    {
      PluginCallScope scope(context_, loop.owner);
      next = loop.callback(since_last, clock_.frame_period, static_cast<int>(clock_.frame), loop.refcon);
    }
    it = loops_.find(id);  // it may have destroyed itself
    if (it == loops_.end()) continue;
    FlightLoop& after = it->second;
    ++after.call_count;
    after.called = true;
    after.base_time = clock_.elapsed;
    after.base_frame = clock_.frame;
    // The callback's result is handled like an interval given to schedule: positive counts
    // seconds, negative counts frames, and 0 stops the loop.
    applyInterval(after, next, clock_.elapsed, clock_.frame);
  }
}

std::vector<std::string> FlightLoopScheduler::ownedBy(int owner) const {
  std::vector<std::string> names;
  for (const auto& [id, loop] : loops_)
    if (loop.owner == owner)
      names.push_back("flight loop " + std::to_string(id) + (loop.scheduled ? " (scheduled)" : " (unscheduled)"));
  return names;
}

std::vector<std::string> FlightLoopScheduler::removeOwnedBy(int owner) {
  // The names are taken before the loops are erased, so they describe what was removed.
  auto left = ownedBy(owner);
  std::erase_if(loops_, [owner](const auto& entry) { return entry.second.owner == owner; });
  return left;
}

}  // namespace aerolocution::host
