// Novelty voices that the voice list never offers.
#pragma once
#include <string>

// True when the name is exactly (case included) one of the excluded voice names.
bool isExcludedVoice(std::string const& name);
