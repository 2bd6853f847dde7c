/*
 * Wraps one WebRTC detector handle, created and initialized in the constructor and freed in the
 * destructor. detect keeps the latest frameLength samples across calls and asks the detector only
 * when that window is full and not all zeros.
 */
#include "speech/fvad.h"

#include <algorithm>
#include <cstdint>
#include <new>

// The WebRTC detector's C interface, exported by the WebRTC audio-processing library,
// which installs no header for it.
extern "C" {
WebRtcVadInst* WebRtcVad_Create(void);
void WebRtcVad_Free(WebRtcVadInst* handle);
int WebRtcVad_Init(WebRtcVadInst* handle);
int WebRtcVad_set_mode(WebRtcVadInst* handle, int mode);
int WebRtcVad_Process(WebRtcVadInst* handle, int rate, std::int16_t const* frame, std::size_t length);
int WebRtcVad_ValidRateAndFrameLength(int rate, std::size_t length);
}

FVAD::FVAD() : handle(WebRtcVad_Create()) {
  // Either failure throws, so no object exists with an unusable handle; an init failure frees the
  // handle first.
  if (handle == nullptr) throw std::bad_alloc();
  if (WebRtcVad_Init(handle) != 0) {
    WebRtcVad_Free(handle);
    throw std::bad_alloc();
  }
}

FVAD::~FVAD() { WebRtcVad_Free(handle); }

bool FVAD::setMode(int mode) { return WebRtcVad_set_mode(handle, mode) == 0; }

bool FVAD::setSampleRate(int rate) {
  // 10 ms frames are valid at every rate the detector takes.
  if (WebRtcVad_ValidRateAndFrameLength(rate, static_cast<std::size_t>(rate / 100)) != 0) return false;
  sampleRate = rate;
  return true;
}

bool FVAD::detect(std::vector<short> const& buffer) {
  if (frameLength == 0) return false;
  if (buffer.size() >= frameLength) {
    // A buffer of at least one frame replaces the window with its tail, dropping older samples.
    window.assign(buffer.end() - static_cast<std::ptrdiff_t>(frameLength), buffer.end());
  } else {
    // Shorter buffers accumulate: with 160-sample frames, a window of 100 plus 100 new samples
    // makes 200, and the oldest 40 are erased.
    window.insert(window.end(), buffer.begin(), buffer.end());
    if (window.size() > frameLength)
      window.erase(window.begin(), window.end() - static_cast<std::ptrdiff_t>(frameLength));
  }
  if (window.size() != frameLength) return false;
  bool const digitalSilence = std::all_of(window.begin(), window.end(), [](short sample) { return sample == 0; });
  return !digitalSilence && frameHasVoice(window.data(), window.size());
}

bool FVAD::frameHasVoice(short const* frame, std::size_t length) {
  return WebRtcVad_Process(handle, sampleRate, frame, length) > 0;
}
