// The notice that a newer plug-in is available: what it brings and where to get it. It
// counts down once a second and closes itself after 18 seconds.
#pragma once
#include <memory>

#include "sim/flight_loop_callback.h"
#include "ui/widget11_text.h"
#include "ui/window11.h"
#include "update/update_information.h"

class Update_Window : public Window11<Update_Window> {
 public:
  explicit Update_Window(UpdateInformation const& update);

  // The countdown's flight loop: the next call's delay, 0 once the notice has closed.
  float timer_handler();

  static constexpr float lifetime = 18.0f;

  std::shared_ptr<Widget11Text> countdownText;
  std::shared_ptr<Widget11Text> infoText;
  // Declared last, destroyed first: the countdown never outlives the texts it updates.
  FlightLoopCallback<Update_Window> timer;
  float openedAt = 0;
};
