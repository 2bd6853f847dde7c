// Test stand-in for the host's log: every XPLMDebugString call, recorded in memory.
#pragma once
#include <string>
#include <vector>

std::vector<std::string>& debugStringCalls();
// Everything written so far, joined.
std::string debugLog();
