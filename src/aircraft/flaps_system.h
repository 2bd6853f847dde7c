// The flaps: moved one notch per press of the simulator's flap commands, read through its
// flap datarefs, with a degree table per notch (the profile's, else the aircraft's own) and
// the profile's preferred wording of flap answers.
#pragma once
#include <optional>
#include <vector>

#include "aircraft/flaps_profile.h"
#include "commands/enumerations.h"
#include "sim/commandref.h"
#include "sim/dataref.h"

class FlapsSystem {
 public:
  explicit FlapsSystem(FlapsProfile const& profile);

  // The simulator's detent count, held to what an aircraft can have.
  int detentCount() const;
  // The nearest notch: 0 is flaps up, the detent count fully down.
  int getSetting() const;
  // Degrees per notch from flaps up; not padded when shorter than the settings.
  std::vector<int> getSettings() const;
  // The notch whose angle is closest (the first of equally close ones; 0 on an empty table).
  int settingFromDegrees(int degrees) const;
  // The angle of a notch; a notch outside the table gives its nearest entry, an empty
  // table 0.
  int degreesFromSetting(int notch) const;
  // A notch past either end goes to that end.
  void setSetting(int notch);
  void setDegrees(int degrees);
  void setIncrement(up_down_t direction);
  // Down presses two more than the notches left, so the flaps surely reach the last one.
  void setFull(up_down_t direction);
  int getVfe() const;

  Dataref<float> flapRatio;
  Dataref<int> detents;
  Dataref<std::vector<float>> flapAngles;
  Dataref<float> vfe;
  Commandref flapsUp;
  Commandref flapsDown;
  std::optional<std::vector<int>> settings;
  flaps_readback_type readbackType;
};
