// Steps that most command executions share: an answer that is a plain message,
// compare-and-set (read the current value, change it only when it differs), and the
// on/off switch that answers with the requested state.
#pragma once
#include <memory>

#include "commands/aircraft_controls.h"
#include "commands/enumerations.h"
#include "commands/response_filling.h"
#include "commands/response_messages.h"
#include "commands/speakable_enumerations.h"
#include "commands/speakable_string.h"

inline response_message_t message(int id) { return response_message_t{id}; }

// The answer `id` as its text, with nothing filled in.
inline std::unique_ptr<Speakable> textAnswer(int id) {
  return std::make_unique<SpeakableString>(getCommandResponseMessage(message(id)));
}

// Reads the current value once; calls the setter once with `requested` only when the
// two differ. Returns true when the setter was called.
template <typename Value, typename Get, typename Set>
bool compareAndSet(Value requested, Get&& get, Set&& set) {
  if (get() == requested) return false;
  set(requested);
  return true;
}

using OnOffGetter = on_off_t (AircraftControls::*)() const;
using OnOffSetter = void (AircraftControls::*)(on_off_t);

// Compare-and-set on one on/off control; the answer `done` or `already` is filled with
// the requested state.
inline std::unique_ptr<Speakable> switchOnOff(AircraftControls* controls, on_off_t requested,
                                              OnOffGetter get, OnOffSetter set, int done,
                                              int already) {
  const bool changed = compareAndSet(
      requested, [&] { return (controls->*get)(); }, [&](on_off_t state) { (controls->*set)(state); });
  return fillResponse<SpeakableOnOff>(message(changed ? done : already), requested);
}
