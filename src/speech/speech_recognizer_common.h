// The pocketsphinx decoder shared by the wake-word and the command recognizers: its
// configuration, its words, and the speech library's log routed into ours.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "speech/command_fit.h"
#include "speech/noise_suppressor.h"
#include "speech/speech_dictionary.h"

struct cmd_ln_s;
struct ps_decoder_s;

class SpeechRecognizerCommon {
 public:
  // The acoustic model folder inside the plug-in's data folder.
  static constexpr char const* kModelFolder = "cmusphinx-en-us-5.2";

  explicit SpeechRecognizerCommon(std::ostream& log) : log(log) {}
  SpeechRecognizerCommon(SpeechRecognizerCommon const&) = delete;
  SpeechRecognizerCommon& operator=(SpeechRecognizerCommon const&) = delete;
  virtual ~SpeechRecognizerCommon();

  bool isOpen() const { return decoder != nullptr; }

  // With debug logging, the library's information lines and each decoder's configuration
  // reach the log as well; otherwise only its warnings and errors do. Process-wide.
  static void setLibraryDebugLog(bool on);

  // The speech library's error callback: warnings and worse (information too with debug
  // logging) become "Recog:" lines of the log stream given as user data.
  static void sr_pocketsphinx_log(void* userData, int level, char const* format, ...);
  static void logLibraryMessage(std::ostream* log, int level, char const* format, std::va_list arguments);

 protected:
  // Whether the library's front end tracks the noise floor, carried from one utterance to the
  // next: it subtracts that floor from the speech and drops the frames it judges silent by it.
  enum class LibraryNoiseTracking { On, Off };

  // Creates the decoder on the model of `dataDir`, with no language model and no
  // dictionary of the library's own: every word comes from our dictionaries.
  bool setUpDecoder(std::filesystem::path const& dataDir, LibraryNoiseTracking noiseTracking);
  // Gives the decoder every word of the dictionary it does not know yet (one without phones
  // is left out). Searches built before do not hear them: build a search after this.
  void addWords(SpeechDictionary const& dictionary);
  // Sets up the "keyword" search from a fresh keyword-list file. `required`: a file that
  // cannot be made fails the set-up; otherwise the search is left out and the open goes on.
  bool setUpKeywordSearch(bool required);

  // Selects a search and starts an utterance, first ending one left open.
  void beginUtterance(char const* search);
  // Whether steady background noise is taken out of the audio before decoding, from the
  // next utterance on. The strength is the one the first call that turns it on asks for.
  void setNoiseSuppression(bool on, NoiseSuppressor::Strength strength = NoiseSuppressor::Strength::Moderate);
  // Feeds samples with a faint dither added (runs of exact zeros, from noise gates and
  // synthetic speech, otherwise upset the front end), and noise taken out when enabled.
  // Both start afresh with each utterance, so the same audio always decodes the same.
  void processSamples(std::vector<short> const& samples, bool fullUtterance);
  void endUtterance();
  bool isUtteranceOpen() const { return utteranceOpen; }
  // The words of the current hypothesis's segments, as the decoder reports them.
  std::vector<std::string> segmentWords();
  // The current hypothesis's path: each segment's frames, acoustic score and phones.
  std::vector<ScoredSpan> pathSpans();
  // Phones in a segment's word: 0 for silences and fillers, 1 for a phone of the free loop.
  int phoneCount(char const* word);

  std::ostream& log;
  ps_decoder_s* decoder = nullptr;
  cmd_ln_s* config = nullptr;

 private:
  void logConfiguration();
  void keepInitialCepstralMean();
  void restoreInitialCepstralMean();
  void addDither(std::vector<short>& samples);
  void feedDecoder(std::vector<short> const& samples, bool fullUtterance);

  bool utteranceOpen = false;
  std::vector<float> initialCepstralMean;  // the model's initial live mean
  std::uint32_t ditherState = 0;
  std::vector<short> dithered;
  std::unique_ptr<NoiseSuppressor> suppressor;  // made when first wanted
  bool suppressing = false;
  std::vector<short> cleaned;
  bool hookInstalled = false;
};
