// A minimal stand-in for the simulator host in the aircraft tests: answers the version
// query and collects log text.
#pragma once
#include <string>

// The version the host reports from now on. Before any call it reports 10500 (X-Plane 10.50),
// which is what the built-in defaults see while the test program is loaded.
void setTestHostVersion(int version);
// Everything written through XPLMDebugString.
const std::string& testHostLog();
