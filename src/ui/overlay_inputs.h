// What the listening overlay reads of the plug-in each time it draws.
#pragma once

class OverlayInputs {
 public:
  // Push-to-talk is held.
  virtual bool pushToTalkHeld() const = 0;
  // The pilot's "feedback_headset_enabled" and "feedback_text_enabled" settings.
  virtual bool headsetShown() const = 0;
  virtual bool textShown() const = 0;

 protected:
  ~OverlayInputs() = default;
};
