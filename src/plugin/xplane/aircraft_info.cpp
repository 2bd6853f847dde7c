/*
 * Registers one provider per aircraft fact under a fixed prefix, each holding a lambda that reads
 * the stored model when the simulator asks. Because nothing is cached, replacing the model through
 * changeAircraft changes every published value at the next read. Flags come either from the model
 * itself or from its file part, and the three texts come from the file part.
 */
#include "plugin/xplane/aircraft_info.h"

#include <utility>

// Prefixes the name, so "has_fms1" becomes "aerolocution/aircraft/has_fms1"; the member pointer is
// applied to the model at each read, not when the provider is built.
AircraftInfo::Flag AircraftInfo::flag(char const* name, bool AircraftModel::*field) {
  return Flag(std::string("aerolocution/aircraft/") + name, [this, field] { return model.*field; });
}

AircraftInfo::Flag AircraftInfo::fileFlag(char const* name, bool AircraftFile::*field) {
  // Same as flag, but the member is looked up in model.file instead of the model itself.
  return Flag(std::string("aerolocution/aircraft/") + name, [this, field] { return model.file.*field; });
}

AircraftInfo::AircraftInfo()
    : hasApu(fileFlag("has_apu", &AircraftFile::hasAPUSwitch)),
      hasSpeedBrakes(fileFlag("has_speed_brakes", &AircraftFile::hasSpeedBrakes)),
      hasThrustReverser(fileFlag("has_thrust_reverser", &AircraftFile::hasThrustReverser)),
      hasG1000n1(flag("has_g1000n1", &AircraftModel::hasG1000N1)),
      hasG1000n2(flag("has_g1000n2", &AircraftModel::hasG1000N2)),
      hasG1000n3(flag("has_g1000n3", &AircraftModel::hasG1000N3)),
      hasG430n1(flag("has_g430n1", &AircraftModel::hasG430N1)),
      hasG430n2(flag("has_g430n2", &AircraftModel::hasG430N2)),
      hasFms1(flag("has_fms1", &AircraftModel::hasFMS1)),
      hasFms2(flag("has_fms2", &AircraftModel::hasFMS2)),
      hasTransponderDigits(flag("has_transponder_digits", &AircraftModel::hasTransponderDigits)),
      hasTransponder2Knob(flag("has_transponder_2knob", &AircraftModel::hasTransponder2Knob)),
      hasTransponder4Knob(flag("has_transponder_4knob", &AircraftModel::hasTransponder4Knob)),
      aircraftName("aerolocution/aircraft/aircraft_name", [this] { return model.file.name; }),
      aircraftDescription("aerolocution/aircraft/aircraft_description", [this] { return model.file.description; }),
      aircraftAuthor("aerolocution/aircraft/aircraft_author", [this] { return model.file.author; }) {}

// The whole model is replaced and nothing is registered again; the next read of any dataref sees
// the new fields.
void AircraftInfo::changeAircraft(AircraftModel newModel) { model = std::move(newModel); }
