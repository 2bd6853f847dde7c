// The phrases that set autopilot targets, the altimeter, switches and the APU
// generator, and synchronise targets, as whole utterances at the root.
#include <gtest/gtest.h>

#include "command_grammar_support.h"

// "sync" may come before or after its target, and suffixed forms such as "sync_2" and "current_3"
// are accepted, but a leading "current" with a trailing "sync" is not. A course without a radio
// goes to HSI, as in "course one eight zero" giving HSI and 180. "zero niner zero" reads as 90.
// Radio names are case-sensitive, so "nav1" gives nothing.
TEST(ValuePhrases, SyncCourseAndHeading) {
  expectRoot({
      {"sync heading", {"Sync(HEADING)"}},
      {"sync_2 heading bug", {"Sync(HEADING)"}},
      {"altitude sync", {"Sync(ALTITUDE)"}},
      {"sync current vertical speed", {"Sync(VSPEED)"}},
      {"sync current_3 pitch", {"Sync(PITCH)"}},
      {"airspeed sync", {"Sync(SPEED)"}},
      {"sync", {}},
      {"sync banana", {}},
      {"current heading sync", {}},
      {"set course NAV1 two seven zero", {"SetCourse(NAV1, 270)"}},
      {"course on NAV2 zero four five", {"SetCourse(NAV2, 45)"}},
      {"course two seven zero on NAV2", {"SetCourse(NAV2, 270)"}},
      {"course one eight zero", {"SetCourse(HSI, 180)"}},
      {"NAV1 course zero niner zero", {"SetCourse(NAV1, 90)"}},
      {"HSI course three six zero", {"SetCourse(HSI, 360)"}},
      {"set NAV1 course zero niner zero", {"SetCourse(NAV1, 90)"}},
      {"nav1 course zero niner zero", {}},
      {"set heading bug three six zero", {"SetHeading(360)"}},
      {"select heading two seven zero degrees", {"SetHeading(270)"}},
      {"heading one hundred", {"SetHeading(100)"}},
  });
}

// "flight level" works alone or after "altitude" but not after "set". "one two thousand five
// hundred" is read as 12500, and "minimums" is another word for decision height.
TEST(ValuePhrases, AltitudeAndDecisionHeight) {
  expectRoot({
      {"altitude five thousand", {"SetAltitude(5000)"}},
      {"set altitude bug one two thousand five hundred feet", {"SetAltitude(12500)"}},
      {"altitude flight level two four zero", {"SetAltitude(FL240)"}},
      {"flight level two four zero", {"SetAltitude(FL240)"}},
      {"set flight level two four zero", {}},
      // A value phrase without a number is no command: a clipped utterance never sets 0.
      {"set altitude", {}},
      {"select altitude", {}},
      {"altitude feet", {}},
      {"set decision height two hundred", {"SetDH(200)"}},
      {"landing decision height two hundred", {"SetDH(200)"}},
      {"minimums five hundred feet", {"SetDH(500)"}},
      {"decision height", {}},
      {"minimums", {}},
  });
}

// A Mach value needs "speed" or "set" in front, so "mach point seven eight" alone gives nothing.
// Without "percent N1" the same number is a plain speed (95), and a lower-case "n1" makes the
// whole phrase fail.
TEST(ValuePhrases, Speeds) {
  expectRoot({
      {"speed two five zero", {"SetSpeed(250)"}},
      {"set speed two hundred fifty knots", {"SetSpeed(250)"}},
      {"airspeed bug hundred and twenty", {"SetSpeed(120)"}},
      {"speed three hundred", {"SetSpeed(300)"}},
      {"speed mach point seven eight", {"SetSpeed(M0.78)"}},
      {"set mach point seven eight", {"SetSpeed(M0.78)"}},
      {"speed ninety five percent N1", {"SetSpeed(95%)"}},
      {"speed ninety five", {"SetSpeed(95)"}},
      {"mach point seven eight", {}},
      {"speed ninety five percent n1", {}},
  });
}

// A vertical speed needs a direction: climb, up or plus gives a positive value, and descend or
// minus a negative one, so "descend two thousand five hundred" gives -2500. A bare number, a
// malformed number such as "twenty hundred", or a broken unit like "feet per climb" gives nothing.
TEST(ValuePhrases, VerticalSpeeds) {
  expectRoot({
      {"vertical speed fifteen hundred climb", {"SetVSpeed(1500)"}},
      {"vertical speed twenty five hundred feet up", {"SetVSpeed(2500)"}},
      {"set vertical speed descend two thousand five hundred", {"SetVSpeed(-2500)"}},
      {"vertical speed target minus five hundred feet per minute", {"SetVSpeed(-500)"}},
      {"vertical speed plus one thousand", {"SetVSpeed(1000)"}},
      {"vertical speed fifteen hundred", {}},
      {"vertical speed twenty hundred climb", {}},
      {"vertical speed five hundred feet per climb", {}},
  });
}

// The command carries two numbers. "two nine nine two" gives 2992 twice, while "one zero one
// three" gives 1013 and 2991. The number may also come before "on the altimeter". "three three
// zero zero" is rejected.
TEST(ValuePhrases, Altimeter) {
  expectRoot({
      {"set altimeter two nine nine two", {"SetAltimeter(2992,2992)"}},
      {"altimeter one zero one three", {"SetAltimeter(1013,2991)"}},
      {"bring the baro QNH two niner point niner two", {"SetAltimeter(2992,2992)"}},
      {"two nine nine two on the altimeter", {"SetAltimeter(2992,2992)"}},
      // Reached both as a setting and as the standard form: the equal pairs merge.
      {"altimeter standard", {"SetAltimeter(2992,2992)"}},
      {"altimeters to standard pressure", {"SetAltimeter(2992,2992)"}},
      {"standard", {"SetAltimeter(2992,2992)"}},
      {"altimeter", {}},
      {"altimeter three three zero zero", {}},
  });
}

// The APU generator has its own command, APUGen, rather than a SimpleSwitch. As with switches, a
// name or a verb without on or off, such as "turn the landing lights", gives nothing.
TEST(SwitchPhrases, SwitchesAndTheApuGenerator) {
  expectRoot({
      {"turn the landing lights on", {"SimpleSwitch(landing lights->On)"}},
      {"turn on the landing lights", {"SimpleSwitch(landing lights->On)"}},
      {"landing lights to off", {"SimpleSwitch(landing lights->Off)"}},
      {"disengage the yaw damper", {"SimpleSwitch(YawDamper->Off)"}},
      {"flip fuel pump on", {"SimpleSwitch(FuelPumpAll->On)"}},
      // Literals are case-sensitive.
      {"NAV lights on", {"SimpleSwitch(nav lights->On)"}},
      {"nav lights on", {}},
      {"landing lights", {}},
      {"turn the landing lights", {}},
      {"turn the apu generator on", {"APUGen(On)"}},
      {"apu generator off", {"APUGen(Off)"}},
      {"switch apu generator to on", {"APUGen(On)"}},
      {"disengage the apu generator", {"APUGen(Off)"}},
      {"apu generator", {}},
  });
}

// Heat switches use the same switch phrase as the other switches and come out as SimpleSwitch
// commands.
TEST(SwitchPhrases, IceSwitchesComeThroughTheSwitchPhrase) {
  expectRoot({
      {"pitot heat on", {"SimpleSwitch(pitot heat->On)"}},
      {"turn off carburetor heat", {"SimpleSwitch(CarbHeat->Off)"}},
      {"prop heat on", {"SimpleSwitch(prop heat->On)"}},
  });
}
