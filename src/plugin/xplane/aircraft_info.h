// Publishes what the plug-in read about the loaded aircraft as read-only datarefs under
// "aerolocution/aircraft/": its systems, its avionics, its name, author and description.
#pragma once
#include <string>

#include "aircraft/aircraft_model.h"
#include "sim/dataref_provider.h"

class AircraftInfo {
 public:
  // Every dataref exists from here on and reads 0 or empty until the first aircraft.
  AircraftInfo();
  AircraftInfo(AircraftInfo const&) = delete;
  AircraftInfo& operator=(AircraftInfo const&) = delete;

  void changeAircraft(AircraftModel model);

 private:
  using Flag = DatarefProvider<bool>;
  using Text = DatarefProvider<std::string>;
  Flag flag(char const* name, bool AircraftModel::*field);
  Flag fileFlag(char const* name, bool AircraftFile::*field);

  AircraftModel model;
  Flag hasApu;
  Flag hasSpeedBrakes;
  Flag hasThrustReverser;
  Flag hasG1000n1;
  Flag hasG1000n2;
  Flag hasG1000n3;
  Flag hasG430n1;
  Flag hasG430n2;
  Flag hasFms1;
  Flag hasFms2;
  Flag hasTransponderDigits;
  Flag hasTransponder2Knob;
  Flag hasTransponder4Knob;
  Text aircraftName;
  Text aircraftDescription;
  Text aircraftAuthor;
};
