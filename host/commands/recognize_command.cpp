// recognize: runs WAV files through the recognition pipeline as push-to-talk utterances and
// prints what each one became, one JSON object per line.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/commands/subcommands.h"
#include "commands/distinct_commands.h"
#include "grammar/parser.h"
#include "plugin/custom_commands_file.h"
#include "speech/recognizer.h"
#include "speech/wav_file.h"

namespace aerolocution::host {

namespace {

const char* const kRecognizeUsage =
    "usage: aerolocution-host recognize [--custom FILE.json] [--listen] FILE.wav...\n"
    "Runs each WAV file (16 kHz mono 16-bit) through the recognizer as one push-to-talk\n"
    "utterance, with the custom commands of FILE.json when given, and prints one JSON object\n"
    "per file per line: {\"file\", \"words\", \"confidence\", \"commands\", \"decode_ms\"} (with the\n"
    "figures of the command-or-not decision in \"fit\", and \"rejected\" with the commands the words\n"
    "would have given in \"unrejected_commands\" when they were not taken as a command), or\n"
    "{\"file\", \"error\"} when the file cannot be read. The recognizer logs to standard error.\n"
    "With --listen, each file goes through the listening path instead, as a microphone without\n"
    "push-to-talk: only a wake word starts a capture, and each line adds \"woke\".\n";

// Builds one ordered JSON object, so "file" is the first key. A WAV that fails to load gives an
// object with only "file" and "error".
nlohmann::ordered_json recognizeFile(Recognizer& recognizer, Parser const& parser, std::string const& file,
                                     bool listen) {
  nlohmann::ordered_json line{{"file", file}};
  auto samples = loadWav(file);
  if (!samples.ok()) {
    line["error"] = samples.error();
    return line;
  }
  // The timer covers only the recognizer call, not loading the WAV or building the JSON.
  auto const start = std::chrono::steady_clock::now();
  bool woke = false;
  RecognitionOutcome outcome =
      listen ? recognizer.listenToSamples(samples.value(), woke) : recognizer.recognizeSamples(samples.value());
  auto const elapsed = std::chrono::steady_clock::now() - start;
  if (listen) {
    line["woke"] = woke;
    // Without a wake word nothing was captured: the latest result is an older one.
    if (!woke) {
      // Such a line has empty words and commands and no confidence, fit or decode_ms.
      line["words"] = nlohmann::ordered_json::array();
      line["commands"] = nlohmann::ordered_json::array();
      return line;
    }
  }

  // The words, the remaining parses, fit and rejected all come from this result; only the first
  // command and the confidence come from the outcome.
  SpeechResult const& result = recognizer.getLatestFinalResult();
  nlohmann::ordered_json commands = nlohmann::ordered_json::array();
  // The outcome holds the first parse; the latest final result keeps the others.
  if (outcome.command) commands.push_back(outcome.command->to_string());
  for (auto const& command : result.commands) commands.push_back(command->to_string());
  line["words"] = result.words;
  line["confidence"] = outcome.confidence;
  line["commands"] = std::move(commands);
  if (result.fit) {
    // The figures behind the command-or-not decision, for calibrating it.
    CommandFit const& fit = *result.fit;
    line["fit"] = {{"score", fit.commandScore()},       {"frames", fit.frames},
                   {"speech_frames", fit.speechFrames}, {"speech_gap", fit.speechGap},
                   {"word_gap", fit.worstWordGap},      {"grammar_phones", fit.grammarPhones},
                   {"loop_phones", fit.loopPhones},     {"loop_speech_frames", fit.loopSpeechFrames},
                   {"absorbed_frames", fit.absorbedFrames}, {"absorbed_run", fit.longestAbsorbedRun}};
  }
  if (result.rejected) {
    // What the words would have commanded, as a kept result would list them: the evaluation
    // compares with and without rejection.
    nlohmann::ordered_json unrejected = nlohmann::ordered_json::array();
    // Parsed with the same custom commands the recognizer opened with, and deduplicated by
    // distinctCommands, as the parse subcommand does.
    for (auto const& command : distinctCommands(parser.full_parser.match(result.words)))
      unrejected.push_back(command->to_string());
    line["rejected"] = true;
    line["unrejected_commands"] = std::move(unrejected);
  }
  // Milliseconds as a double, so a decode shorter than a millisecond keeps its fraction.
  line["decode_ms"] = std::chrono::duration<double, std::milli>(elapsed).count();
  return line;
}

}  // namespace

int runRecognizeCommand(int argc, char** argv) {
  std::filesystem::path customFile;
  std::vector<std::string> files;
  bool listen = false;
  // Help is honoured wherever it appears, unless an earlier argument has already ended the run
  // with status 2.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << kRecognizeUsage;
      return 0;
    }
    // A trailing "--custom" with no value falls to the "--" branch and is a usage error. A
    // repeated --custom keeps the last file.
    if (std::strcmp(argv[i], "--custom") == 0 && i + 1 < argc) {
      customFile = argv[++i];
    } else if (std::strcmp(argv[i], "--listen") == 0) {
      listen = true;
    } else if (std::strncmp(argv[i], "--", 2) == 0) {
      std::cerr << kRecognizeUsage;
      return 2;
    } else {
      files.emplace_back(argv[i]);
    }
  }
  if (files.empty()) {
    std::cerr << kRecognizeUsage;
    return 2;
  }

  CustomCommandRecords customCommands;
  if (!customFile.empty()) {
    std::error_code error;
    // The error_code overload keeps a bad path from throwing. A missing or non-regular file ends
    // with status 1, not 2.
    if (!std::filesystem::is_regular_file(customFile, error)) {
      std::cerr << "aerolocution-host recognize: no custom-commands file " << customFile << "\n";
      return 1;
    }
    auto loaded = loadCustomCommandsFile(customFile);
    if (!loaded.ok()) {
      std::cerr << "aerolocution-host recognize: " << loaded.error() << "\n";
      return 1;
    }
    // The records the plug-in would take, for the same reasons, logged the same way.
    customCommands = usableCustomCommands(loaded.value(), std::cerr);
  }

  Recognizer recognizer(std::cerr);
  if (!recognizer.open(AEROLOCUTION_DATA_DIR, customCommands, false)) {
    std::cerr << "aerolocution-host recognize: the recognizer did not open\n";
    return 1;
  }
  // This parser is used only to list the commands of rejected results.
  Parser const parser(customCommands, std::cerr);
  // std::endl flushes each line as its file finishes. The status stays 0 even when some files
  // could not be read.
  for (auto const& file : files) std::cout << recognizeFile(recognizer, parser, file, listen).dump() << std::endl;
  return 0;
}

}  // namespace aerolocution::host
