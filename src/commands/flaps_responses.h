// How flap answers are worded: by degrees, by setting number, as a fraction or a
// percentage of full travel, or in words ("Flaps going down."), as the aircraft or the
// spoken command prefers.
#pragma once
#include <memory>

#include "commands/enumerations.h"
#include "commands/speakable.h"

class AircraftControls;

// The answer "Aircraft has no flaps".
inline constexpr int kNoFlaps = 19;

// The answer after the flaps were moved from setting `from` to setting `to`.
std::unique_ptr<Speakable> flapsResponse(int from, int to, flaps_readback_type type,
                                         AircraftControls* controls);

// The answer when the flaps already are at `setting`.
std::unique_ptr<Speakable> flapsAlreadyResponse(int setting, flaps_readback_type type,
                                                AircraftControls* controls);
