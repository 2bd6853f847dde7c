// What the microphone and the speaker share: the log stream and the open device queue.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "audio/audio_queue.h"

class AudioBase {
 public:
  explicit AudioBase(std::ostream& log) : log(log) {}
  AudioBase(AudioBase const&) = delete;
  AudioBase& operator=(AudioBase const&) = delete;
  virtual ~AudioBase() = default;

  bool isOpen() const { return queue != nullptr; }
  // The identifier of the device in use; empty, with a log line, when it cannot be had.
  std::string getDeviceName() const;
  // Identifiers are reported in ASCII only: one with any other character gives "".
  static std::string asciiIdentifier(std::string const& identifier);

 protected:
  // Stops and releases the device queue; no callback runs afterwards.
  void disposeQueue();

  std::ostream& log;
  std::unique_ptr<audio::AudioQueue> queue;
};
