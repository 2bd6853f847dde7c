// The top vocabulary layer: Mach numbers, flight levels, altitudes, headings,
// altimeter settings, radio frequencies, radio names and the APU, each in the unit the
// commands carry (Mach in hundredths, feet, degrees, hundredths of inHg or hPa, hertz).
#pragma once
#include <cstddef>
#include <tuple>

#include "commands/enumerations.h"
#include "grammar/parser_quantities.h"

class ParserAviation : public ParserQuantities {
 public:
  ParserAviation();

  ParserNode<int> machnumber{"machnumber"};
  ParserNode<int> flight_level{"flight_level"};
  ParserNode<int> altitude{"altitude"};
  ParserNode<int> heading{"heading"};
  ParserNode<std::tuple<int, pressure_unit_t>> baro_pressure{"baro_pressure"};
  ParserNode<std::tuple<int, pressure_unit_t>> baro_pressure_std{"baro_pressure_std"};
  ParserNode<int> vhf_com_freq{"vhf_com_freq"};
  ParserNode<int> vhf_nav_freq{"vhf_nav_freq"};
  ParserNode<int> adf_freq{"adf_freq"};
  ParserNode<radio_t> com_radio{"com_radio"};
  ParserNode<radio_t> nav_radio{"nav_radio"};
  ParserNode<radio_t> adf_radio{"adf_radio"};
  ParserNode<std::nullptr_t> apu{"apu"};
};
