// What a cockpit's controls can do with one radio, learned from the commands they fire.
#pragma once
#include "aircraft/command_name_set.h"

struct ComInfo {
  bool activeTunable = false;
  bool standbyTunable = false;
  bool hasFlipCommand = false;
  bool has833Commands = false;  // tuned with the 8.33 kHz commands

  friend bool operator==(const ComInfo&, const ComInfo&) = default;
};

struct NavAdfInfo {
  bool activeTunable = false;
  bool standbyTunable = false;
  bool hasFlipCommand = false;

  friend bool operator==(const NavAdfInfo&, const NavAdfInfo&) = default;
};

// com1: true for COM 1, false for COM 2.
ComInfo findComInfo(const CommandNameSet& cockpitCommands, bool com1);
// adf: true for an ADF, false for a NAV radio; radio1: true for radio 1, false for radio 2.
NavAdfInfo findNavAdfInfo(const CommandNameSet& cockpitCommands, bool adf, bool radio1);
