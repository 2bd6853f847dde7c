// The messages that join the recognition workers, and the results they post.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/command.h"
#include "speech/command_fit.h"

enum class RecognizerInputType : std::int32_t {
  Samples = 0,
  StartRecording = 1,
  StopRecording = 2,
  ListenForKeywordOn = 3,
  ListenForKeywordOff = 4,
  MuteVAD = 5,
  UnmuteVAD = 6,
  Quit = 7,
};

// To the audio worker: a microphone buffer or a switch from the simulator's thread.
struct RecognizerInput {
  std::vector<short> samples;  // for Samples only
  RecognizerInputType type = RecognizerInputType::Samples;
  std::uint64_t sequence = 0;  // given when queued
};

enum class TentativeSpeechInputType : std::int32_t { Begin = 0, Samples = 1, End = 2, Quit = 3 };

// To the tentative worker: the running utterance, buffer by buffer.
struct TentativeSpeechInput {
  std::uint64_t sequence = 0;
  TentativeSpeechInputType type = TentativeSpeechInputType::Begin;
  std::vector<short> samples;  // for Samples only
};

enum class FinalSpeechInputType : std::int32_t { Utterance = 0, Quit = 1 };

// To the final worker: a whole utterance.
struct FinalSpeechInput {
  std::uint64_t sequence = 0;
  FinalSpeechInputType type = FinalSpeechInputType::Utterance;
  std::vector<short> samples;
};

// One recognition result; move-only, so its commands keep one owner.
struct SpeechResult {
  SpeechResult() = default;
  SpeechResult(SpeechResult&&) = default;
  SpeechResult& operator=(SpeechResult&&) = default;
  SpeechResult(SpeechResult const&) = delete;
  SpeechResult& operator=(SpeechResult const&) = delete;

  bool isFinal = false;
  std::vector<std::string> words;
  float confidence = 0.0f;
  std::uint64_t sequence = 0;
  std::vector<short> samples;                            // final results: the decoded utterance
  std::vector<std::unique_ptr<Command const>> commands;  // final results: every complete parse
  // Final results: the words were heard but not taken as a command (no commands then).
  bool rejected = false;
  std::optional<CommandFit> fit;  // final results with words: how well they fit the grammar
};

enum class RecognizerState : std::int32_t { Idle = 0, Keyword = 1, CommandCapture = 2 };
enum class VadState : std::int32_t { Muted = 0, Voice = 1, Silence = 2 };

// The audio worker's report after each input.
struct AudioResult {
  RecognizerState state = RecognizerState::Idle;
  double level = 0.0;  // dBFS of the last buffer that had samples
  VadState vad = VadState::Silence;
};
