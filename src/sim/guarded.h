// The guard at every door the simulator opens (flight loops, menu and command handlers,
// window callbacks, dataref accessors, entry points) and around each round of a worker
// thread's loop: an exception must never unwind into the simulator or end the process.
#pragma once
#include <exception>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

// Logs the exception being handled as one whole line naming `where`. Call it only from
// inside a catch block. Never throws; with no memory left it logs what it can.
void logEscapedException(std::ostream& log, std::string_view where) noexcept;

// Calls `function`; when it throws, logs what escaped and returns `fallback` instead.
template <class Function, class Result = std::invoke_result_t<Function&>>
Result guarded(std::ostream& log, std::string_view where, Function&& function, Result fallback) noexcept {
  try {
    return function();
  } catch (...) {
    logEscapedException(log, where);
    return fallback;
  }
}

// For calls without a result.
template <class Function>
void guarded(std::ostream& log, std::string_view where, Function&& function) noexcept {
  try {
    function();
  } catch (...) {
    logEscapedException(log, where);
  }
}
