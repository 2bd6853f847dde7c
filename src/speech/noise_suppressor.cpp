/*
 * Runs 16 kHz mono audio through the WebRTC noise suppressor in 160-sample frames, keeping the
 * tail of each call in `pending` until a whole frame is there. `process` cleans and passes on
 * whole frames, `flush` pads what is left with zeros to clean it and passes on only its real
 * samples, `learn` runs audio through only to adapt the suppressor, and `reset` reinitializes it
 * between utterances. A failure to set up or reinitialize drops the processor, and from then on
 * every sample passes unchanged.
 */
#include "speech/noise_suppressor.h"

#include <algorithm>
#include <cstring>
#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

namespace {
constexpr int kSampleRate = 16000;
}

NoiseSuppressor::NoiseSuppressor(Strength strength) : processing(webrtc::AudioProcessing::Create()) {
  if (!processing) return;
  processing->high_pass_filter()->Enable(false);
  auto const level = strength == Strength::High ? webrtc::NoiseSuppression::kHigh : webrtc::NoiseSuppression::kModerate;
  // A suppressor that cannot be set to the level asked for is dropped, so audio is never cleaned
  // at some other setting.
  if (processing->noise_suppression()->set_level(level) != 0 || processing->noise_suppression()->Enable(true) != 0)
    processing.reset();
}

NoiseSuppressor::~NoiseSuppressor() = default;

void NoiseSuppressor::reset() {
  pending.clear();
  // A failed reinitialization drops the suppressor, so later audio passes unchanged.
  if (processing && processing->Initialize() != 0) processing.reset();
}

void NoiseSuppressor::cleanFrame(short* frame) {
  if (!processing) return;
  webrtc::AudioFrame audio;
  audio.sample_rate_hz_ = kSampleRate;
  audio.num_channels_ = 1;
  audio.samples_per_channel_ = kFrameSamples;
  std::memcpy(audio.data_, frame, kFrameSamples * sizeof(short));
  // A frame the suppressor refuses goes through as it came.
  if (processing->ProcessStream(&audio) == 0) std::memcpy(frame, audio.data_, kFrameSamples * sizeof(short));
}

void NoiseSuppressor::learn(std::vector<short> const& samples) {
  std::vector<short> discarded;
  process(samples, discarded);
  pending.clear();  // a partial frame padded with silence would teach it a false floor
}

void NoiseSuppressor::process(std::vector<short> const& samples, std::vector<short>& out) {
  pending.insert(pending.end(), samples.begin(), samples.end());
  // Rounds down to whole frames: with 350 samples pending, 320 are cleaned and passed on and 30
  // wait.
  std::size_t const whole = pending.size() - pending.size() % kFrameSamples;
  for (std::size_t at = 0; at < whole; at += kFrameSamples) cleanFrame(pending.data() + at);
  out.insert(out.end(), pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(whole));
  pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(whole));
}

void NoiseSuppressor::flush(std::vector<short>& out) {
  if (pending.empty()) return;
  std::size_t const count = pending.size();
  // Padding makes a whole frame for the suppressor, but only the `count` real samples are
  // appended: 30 of 160, say.
  pending.resize(kFrameSamples, 0);
  cleanFrame(pending.data());
  out.insert(out.end(), pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
  pending.clear();
}
