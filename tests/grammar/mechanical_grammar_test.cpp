// Flaps, landing gear, spoilers, thrust reversers, brakes and the mechanical switch
// names: every command a phrase gives, in execution order.
#include <gtest/gtest.h>

#include "commands/distinct_commands.h"
#include "systems_grammar_support.h"

// Each expected list holds every command the phrase gives, so a bare number gives both readings.
// Degrees or an absolute setting comes first, then the fraction: "flaps twenty" gives FlapsDeg(20)
// then SetFlapsFraction(20%), "flaps two" gives FlapsAbs(2), and "flaps zero" gives FlapsAbs(Up).
// With "to" or a number over two digits, only the fraction is left.
TEST(FlapsPhrases, BareNumbersGiveEveryReading) {
  // expectCommands checks each phrase twice, through command_mechanical alone and through the root
  // rule, so each expected list also shows that no other category adds a command for the phrase.
  expectCommands(grammar().command_mechanical, {
      {"flaps twenty", {"FlapsDeg(20)", "SetFlapsFraction(20%)"}},
      {"flaps ten", {"FlapsDeg(10)", "SetFlapsFraction(10%)"}},
      {"flaps twenty five", {"FlapsDeg(25)", "SetFlapsFraction(25%)"}},
      {"flaps two", {"FlapsAbs(2)", "SetFlapsFraction(2%)"}},
      {"flaps zero", {"FlapsAbs(Up)", "SetFlapsFraction(0%)"}},
      {"go to flaps two", {"FlapsAbs(2)", "SetFlapsFraction(2%)"}},
      {"select flaps fifteen", {"FlapsDeg(15)", "SetFlapsFraction(15%)"}},
      {"flaps one hundred", {"SetFlapsFraction(100%)"}},
      {"flaps to two", {"SetFlapsFraction(2%)"}},
  });
}

// Once "degrees", "percent" or a fraction word is spoken, only that reading is left. Degrees take
// at most two digits, so "ninety nine degrees" passes and "one hundred degrees" gives nothing, and
// "twenty zero" reads as tens plus a digit, 20 + 0 = 20.
TEST(FlapsPhrases, DegreesFractionsAndPercentages) {
  // The empty lists set the edges: "to" before a degree value, "percent" with no number, the
  // singular "flap" and "go" without "to" all give no command.
  expectCommands(grammar().command_mechanical, {
      {"flaps twenty degrees", {"FlapsDeg(20)"}},
      {"flaps five degrees", {"FlapsDeg(5)"}},
      {"set flaps five degree", {"FlapsDeg(5)"}},
      {"flaps zero degrees", {"FlapsDeg(0)"}},
      {"flaps ninety nine degrees", {"FlapsDeg(99)"}},
      {"flaps twenty zero degrees", {"FlapsDeg(20)"}},
      {"flaps fifty percent", {"SetFlapsFraction(50%)"}},
      {"set flaps to fifty percent", {"SetFlapsFraction(50%)"}},
      {"flaps half", {"SetFlapsFraction(1/2)"}},
      {"flaps a half", {"SetFlapsFraction(1/2)"}},
      {"flaps to one half", {"SetFlapsFraction(1/2)"}},
      {"go to flaps to half", {"SetFlapsFraction(1/2)"}},
      {"set flaps to three quarters", {"SetFlapsFraction(3/4)"}},
      {"flaps two halves", {"SetFlapsFraction(2/2)"}},
      {"flaps one hundred degrees", {}},
      {"flaps to twenty degrees", {}},
      {"flaps percent", {}},
      {"flap two", {}},
      {"go flaps two", {}},
  });
}

// Direction words and verbs give FlapsAbs, while "one notch", "a notch" or a trailing "one" give
// FlapsRel; among these cases only a single notch is accepted, and "two notches" gives nothing.
TEST(FlapsPhrases, AllTheWayAndOneNotch) {
  // Repeats in an expected list are separate complete parses of the phrase. "flaps up all the way"
  // parses three ways and "lower the flaps all the way" two, each giving the same FlapsAbs
  // command. "all the way" needs its "the", and "lower" needs "the" before "flaps".
  expectCommands(grammar().command_mechanical, {
      {"flaps up", {"FlapsAbs(Up)"}},
      {"raise the flaps", {"FlapsAbs(Up)"}},
      {"retract the flaps", {"FlapsAbs(Up)"}},
      {"disengage the flaps", {"FlapsAbs(Up)"}},
      {"cancel the flaps", {"FlapsAbs(Up)"}},
      {"put the flaps up", {"FlapsAbs(Up)"}},
      {"flaps down", {"FlapsAbs(Down)"}},
      {"lower the flaps", {"FlapsAbs(Down)"}},
      {"extend the flaps", {"FlapsAbs(Down)"}},
      {"put down the flaps", {"FlapsAbs(Down)"}},
      {"put flaps down", {"FlapsAbs(Down)"}},
      {"flaps full", {"FlapsAbs(Down)"}},
      {"put the flaps full", {"FlapsAbs(Down)"}},
      {"flaps all the way up", {"FlapsAbs(Up)"}},
      {"put the flaps all the way up", {"FlapsAbs(Up)"}},
      {"flaps up all the way", {"FlapsAbs(Up)", "FlapsAbs(Up)", "FlapsAbs(Up)"}},
      {"put the flaps up all the way", {"FlapsAbs(Up)", "FlapsAbs(Up)", "FlapsAbs(Up)"}},
      {"flaps down all the way", {"FlapsAbs(Down)", "FlapsAbs(Down)", "FlapsAbs(Down)"}},
      {"bring the flaps down all the way", {"FlapsAbs(Down)", "FlapsAbs(Down)", "FlapsAbs(Down)"}},
      {"lower the flaps all the way", {"FlapsAbs(Down)", "FlapsAbs(Down)"}},
      {"extend the flaps all the way", {"FlapsAbs(Down)", "FlapsAbs(Down)"}},
      {"flaps up one notch", {"FlapsRel(Up)"}},
      {"flaps up a notch", {"FlapsRel(Up)"}},
      {"flaps up one", {"FlapsRel(Up)"}},
      {"raise the flaps one notch", {"FlapsRel(Up)"}},
      {"bring up the flaps one notch", {"FlapsRel(Up)"}},
      {"flaps down a notch", {"FlapsRel(Down)"}},
      {"lower the flaps a notch", {"FlapsRel(Down)"}},
      {"flaps down one notches", {"FlapsRel(Down)"}},
      {"flaps up two notches", {}},
      {"lower flaps", {}},
      {"the flaps up", {}},
      {"put flaps full", {}},
      {"flaps all way up", {}},
      {"flaps up all way", {}},
  });
}

// The direction comes either from a word after the noun or from the verb alone. "lower", "extend",
// "deploy" and "engage" mean Down for the gear, while for spoilers the extending verbs "deploy",
// "extend" and "engage" mean Up.
TEST(GearAndSpoilerPhrases, DirectionFromWordOrVerb) {
  // Gear names need a direction, "landing" needs "gear", and "all the way" belongs to flaps only.
  // "armed" or "arm" gives Spoilers(Armed); "cancel" works for the gear but not for spoilers.
  // "speed brakes" as two words and the singular "spoiler" give nothing.
  expectCommands(grammar().command_mechanical, {
      {"gear up", {"Gear(Up)"}},
      {"the landing gear down", {"Gear(Down)"}},
      {"put the gear down", {"Gear(Down)"}},
      {"set the landing gear up", {"Gear(Up)"}},
      {"select gear down", {"Gear(Down)"}},
      {"lower the landing gear", {"Gear(Down)"}},
      {"extend the gear", {"Gear(Down)"}},
      {"deploy the gear", {"Gear(Down)"}},
      {"engage gear", {"Gear(Down)"}},
      {"raise gear", {"Gear(Up)"}},
      {"retract the gear", {"Gear(Up)"}},
      {"disengage the landing gear", {"Gear(Up)"}},
      {"cancel the gear", {"Gear(Up)"}},
      {"gear", {}},
      {"landing gear", {}},
      {"landing up", {}},
      {"gear landing up", {}},
      {"gear up all the way", {}},
      {"spoilers armed", {"Spoilers(Armed)"}},
      {"spoilers arm", {"Spoilers(Armed)"}},
      {"arm the spoilers", {"Spoilers(Armed)"}},
      {"set spoilers to armed", {"Spoilers(Armed)"}},
      {"select speedbrakes armed", {"Spoilers(Armed)"}},
      {"speedbrakes on", {"Spoilers(Up)"}},
      {"spoilers to on", {"Spoilers(Up)"}},
      {"put the spoilers up", {"Spoilers(Up)"}},
      {"deploy the speedbrake", {"Spoilers(Up)"}},
      {"extend the spoilers", {"Spoilers(Up)"}},
      {"engage the speedbrakes", {"Spoilers(Up)"}},
      {"raise the spoilers", {"Spoilers(Up)"}},
      {"speedbrake up", {"Spoilers(Up)"}},
      {"spoilers off", {"Spoilers(Down)"}},
      {"bring spoilers down", {"Spoilers(Down)"}},
      {"retract speedbrakes", {"Spoilers(Down)"}},
      {"disengage the speedbrakes", {"Spoilers(Down)"}},
      {"lower the spoilers", {"Spoilers(Down)"}},
      {"cancel the spoilers", {}},
      {"speed brakes up", {}},
      {"spoiler up", {}},
  });
}

// Reversers need the word "thrust" and take no "to" before the state. A verb alone such as
// "deploy" or "set" means On, and "turn" works as "turn on the thrust reversers" but not with "on"
// after the noun.
TEST(ReverserAndBrakePhrases, OnOrOff) {
  // Brakes and parking brake are separate commands. "set" alone means On and "release" means Off,
  // and a trailing "set" ("parking brake set") works only for the parking brake, not for "brakes
  // set".
  expectCommands(grammar().command_mechanical, {
      {"thrust reversers on", {"ThrustReversers(On)"}},
      {"thrust reverser on", {"ThrustReversers(On)"}},
      {"put the thrust reversers on", {"ThrustReversers(On)"}},
      {"deploy thrust reversers", {"ThrustReversers(On)"}},
      {"set thrust reversers", {"ThrustReversers(On)"}},
      {"select thrust reversers", {"ThrustReversers(On)"}},
      {"enable the thrust reversers", {"ThrustReversers(On)"}},
      {"turn on the thrust reversers", {"ThrustReversers(On)"}},
      {"the thrust reversers off", {"ThrustReversers(Off)"}},
      {"bring thrust reversers off", {"ThrustReversers(Off)"}},
      {"set thrust reversers off", {"ThrustReversers(Off)"}},
      {"cancel thrust reversers", {"ThrustReversers(Off)"}},
      {"release the thrust reversers", {"ThrustReversers(Off)"}},
      {"retract the thrust reverser", {"ThrustReversers(Off)"}},
      {"deselect the thrust reverser", {"ThrustReversers(Off)"}},
      {"disable thrust reversers", {"ThrustReversers(Off)"}},
      {"turn the thrust reversers on", {}},
      {"reversers on", {}},
      {"thrust reversers to on", {}},
      {"thrust reversers", {}},
      {"brakes on", {"Brakes(On)"}},
      {"the brakes on", {"Brakes(On)"}},
      {"set the brakes on", {"Brakes(On)"}},
      {"select brakes on", {"Brakes(On)"}},
      {"turn the brakes on", {"Brakes(On)"}},
      {"turn on the brakes", {"Brakes(On)"}},
      {"engage brakes", {"Brakes(On)"}},
      {"set brakes", {"Brakes(On)"}},
      {"select the brakes", {"Brakes(On)"}},
      {"brakes off", {"Brakes(Off)"}},
      {"set brakes off", {"Brakes(Off)"}},
      {"turn brakes off", {"Brakes(Off)"}},
      {"release brakes", {"Brakes(Off)"}},
      {"release the brakes", {"Brakes(Off)"}},
      {"disable the brakes", {"Brakes(Off)"}},
      {"brakes set", {}},
      {"brake release", {}},
      {"brakes to on", {}},
      {"set the parking brake", {"ParkingBrake(On)"}},
      {"set parking brake", {"ParkingBrake(On)"}},
      {"parking brake on", {"ParkingBrake(On)"}},
      {"set the parking brake on", {"ParkingBrake(On)"}},
      {"parking brake set", {"ParkingBrake(On)"}},
      {"the parking brake set", {"ParkingBrake(On)"}},
      {"parking brake engage", {"ParkingBrake(On)"}},
      {"release parking brake", {"ParkingBrake(Off)"}},
      {"parking brakes off", {"ParkingBrake(Off)"}},
      {"parking brake release", {"ParkingBrake(Off)"}},
      {"parking brake turn off", {"ParkingBrake(Off)"}},
      {"turn the parking brake off", {"ParkingBrake(Off)"}},
      {"deselect the parking brake", {"ParkingBrake(Off)"}},
      {"parking brake", {}},
  });
}

// The switch rule gives only the switch value: the plural "yaw dampers" is accepted, but "prop
// syncs", "propeller sync" and a bare "yaw" are not.
TEST(MechanicalSwitchNames, PropSyncAndYawDamper) {
  // Unlike expectCommands, this checks the switch rule alone and does not run the phrase through
  // the root.
  expectSwitches(grammar().switch_mechanical, {
      {"yaw damper", {simple_switch_t::YawDamper}},
      {"yaw dampers", {simple_switch_t::YawDamper}},
      {"prop sync", {simple_switch_t::PropSync}},
      {"prop syncs", {}},
      {"propeller sync", {}},
      {"yaw", {}},
  });
  // A switch name with a state is a command of the shared switch phrases only.
  EXPECT_EQ(commandTexts(grammar().command_mechanical, "yaw damper on"), std::vector<std::string>{});
  // Through the root the same words parse once, as a simple switch command carrying both the
  // switch name and the state.
  EXPECT_EQ(rootCommandTexts("yaw damper on"), std::vector<std::string>{"SimpleSwitch(YawDamper->On)"});
}

// Raw matches from the root can repeat one command; distinctCommands keeps one of each, while
// different commands from one phrase all stay in the order they came.
TEST(RepeatedParses, AnUtteranceRunsEachDistinctCommandOnceInOrder) {
  // The transponder phrase reads its digits two ways, 70 and 700, and both commands are kept in
  // that order.
  for (const PhraseCase& c : std::vector<PhraseCase>{
           // Three parses of the same command: run and answered once.
           {"flaps up all the way", {"FlapsAbs(Up)"}},
           {"lower the flaps all the way", {"FlapsAbs(Down)"}},
           // Different readings of one utterance all stay, in their order.
           {"flaps zero", {"FlapsAbs(Up)", "SetFlapsFraction(0%)"}},
           {"squawk zero seven zero", {"SetTransponder(70)", "SetTransponder(700)"}},
       }) {
    std::vector<std::string> texts;
    // match gives the command of every complete parse, so the repeats reach distinctCommands
    // before any text is taken.
    for (const auto& command : distinctCommands(grammar().full_parser.match(wordsOf(c.phrase))))
      texts.push_back(command->to_string());
    // Streaming the phrase names the failing case, since all cases share this one loop.
    EXPECT_EQ(texts, c.commands) << c.phrase;
  }
}
