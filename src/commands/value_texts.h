// Log and debug texts of frequencies, fractions and shares, used in command texts.
#pragma once
#include <string>

#include "commands/fraction.h"
#include "commands/fraction_or_percentage.h"

// A COM or NAV frequency given in hertz: "118.525", "118.50"; digits below the
// kilohertz are dropped, and the kilohertz digit only shows when it is not 0.
std::string vhf_frequency_to_string(int hertz);
// An ADF frequency given in hertz, as whole kilohertz: "350".
std::string adf_frequency_to_string(int hertz);

// "2/3", as spoken (never reduced).
std::string to_string(Fraction const& fraction);
// The fraction's text, or the percentage followed by "%".
std::string to_string(FractionOrPercentage const& share);
