// Description of an aircraft's flaps: the angle of each detent and how answers word a flap
// position. Absent parts leave the choice to the control layer.
#pragma once
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "commands/enumerations.h"

struct FlapsProfile {
  // No aircraft has more flap settings than this; tables and detent counts are held to it.
  static constexpr int kMaxSettings = 40;

  // Degrees per detent, flaps up first; absent means the aircraft's own flap table.
  std::optional<std::vector<int>> settings;
  std::optional<flaps_readback_type> response;

  static FlapsProfile fromJson(const nlohmann::json& value);
  std::optional<std::vector<int>> getFlapsSettings() const { return settings; }

  bool operator==(const FlapsProfile&) const = default;
};
