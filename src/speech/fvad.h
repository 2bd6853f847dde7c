// Voice-activity detection on the last 10 ms of each buffer (the WebRTC detector).
#pragma once

#include <cstddef>
#include <vector>

struct WebRtcVadInst;

class FVAD {
 public:
  FVAD();
  FVAD(FVAD const&) = delete;
  FVAD& operator=(FVAD const&) = delete;
  virtual ~FVAD();

  // Mode 0 (least aggressive) to 3; false when the detector refuses it.
  bool setMode(int mode);
  // 8000, 16000, 32000 or 48000 Hz; false otherwise.
  bool setSampleRate(int rate);
  // Samples per detector frame; 0 (the start) detects nothing.
  void setFrameLength(std::size_t length) {
    frameLength = length;
    window.clear();
  }
  std::size_t getFrameLength() const { return frameLength; }

  // Keeps the last frame's worth of samples seen so far and tells whether they hold voice:
  // false until a whole frame has been seen. A frame of exact zeros (a noise gate's or a
  // synthesizer's digital silence) holds none, whatever the detector's model says: after
  // some minutes of speech the WebRTC detector went on calling such frames voice for up to
  // 0.8 s, which kept a capture without push-to-talk going that long after the words.
  bool detect(std::vector<short> const& buffer);

 protected:
  // The detector's answer for one whole frame.
  virtual bool frameHasVoice(short const* frame, std::size_t length);

 private:
  WebRtcVadInst* handle;
  std::vector<short> window;
  std::size_t frameLength = 0;
  int sampleRate = 8000;
};
