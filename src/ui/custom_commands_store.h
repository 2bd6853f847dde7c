// What the custom-commands windows need of the running plug-in: its list of records, whether
// the recognizer can say a word, and taking a new list; and why a phrase is left out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "commands/custom_command_record.h"

class CustomCommandsStore {
 public:
  using Records = std::vector<std::shared_ptr<CustomCommandRecord>>;

  virtual Records const& customCommandList() const = 0;
  // True when the pronunciation dictionary holds the word.
  virtual bool canSay(std::string const& word) const = 0;
  // Saves the list to the custom-commands file and hands it to the recognizer.
  virtual void saveCustomCommands(Records records) = 0;

 protected:
  ~CustomCommandsStore() = default;
};

// Why the recognizer leaves out a record with this phrase (a phrase the grammar cannot
// hold, or a word the dictionary lacks), or the empty text when it hears it.
std::string customPhraseRefusal(std::string const& phrase, CustomCommandsStore const& store);
