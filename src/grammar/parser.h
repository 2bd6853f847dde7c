// The complete spoken-command grammar: every vocabulary and command rule in one object,
// whose root rule `full_parser` turns a recognized word list into commands and writes
// itself as the JSGF grammar for the recognizer. Built once, read-only afterwards.
#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/command.h"
#include "commands/custom_command_record.h"
#include "commands/enumerations.h"
#include "grammar/parser_aviation.h"

class Parser : public ParserAviation {
 public:
  using CommandPtr = std::unique_ptr<Command const>;

  // Custom records whose phrase cannot be spoken are left out, each with a line in log.
  Parser(std::vector<std::shared_ptr<CustomCommandRecord>> const& customCommands, std::ostream& log);
  Parser(Parser const&) = delete;
  Parser& operator=(Parser const&) = delete;

  // The JSGF document with `full_parser` as its one public rule.
  std::string getJsgf() const;

  ParserNode<CommandPtr> full_parser{"full_parser"};
  ParserNode<CommandPtr> command_audio{"command_audio"};
  ParserNode<CommandPtr> command_autopilot{"command_autopilot"};
  ParserNode<CommandPtr> command_electrical{"command_electrical"};
  ParserNode<simple_switch_t> switch_electrical{"switch_electrical"};
  ParserNode<CommandPtr> command_engine{"command_engine"};
  ParserNode<CommandPtr> command_fuel{"command_fuel"};
  ParserNode<simple_switch_t> switch_fuel{"switch_fuel"};
  // Declared like the others but never defined nor referenced: the ice switches are
  // spoken through the switch set command, which reaches `switch_ice`.
  ParserNode<CommandPtr> command_ice{"command_ice"};
  ParserNode<simple_switch_t> switch_ice{"switch_ice"};
  ParserNode<CommandPtr> command_mechanical{"command_mechanical"};
  ParserNode<simple_switch_t> switch_mechanical{"switch_mechanical"};
  ParserNode<CommandPtr> command_radio{"command_radio"};
  ParserNode<CommandPtr> command_sim{"command_sim"};
  ParserNode<CommandPtr> command_systems{"command_systems"};

 private:
  // Category builders, one file each; each defines only its own member rules.
  void createAudioCommands();        // parser_audio.cpp
  void createAutopilotCommands();    // parser_autopilot.cpp
  void createElectricalCommands();   // parser_electrical.cpp
  void createEngineCommands();       // parser_engine.cpp
  void createFuelCommands();         // parser_fuel.cpp
  void createIceCommands();          // parser_ice.cpp
  void createMechanicalCommands();   // parser_mechanical.cpp
  void createRadioCommands();        // parser_radio.cpp
  void createSimCommands();          // parser_sim.cpp
  void createSystemsCommands();      // parser_systems.cpp
};

// The rule `custom_commands` over the records' phrases; empty when no record can be
// spoken. Each record left out gets a line in log.
std::optional<ParserNode<std::unique_ptr<Command const>>> createCustomCommandParser(
    std::vector<std::shared_ptr<CustomCommandRecord>> const& records, std::ostream& log);
