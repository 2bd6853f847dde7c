/*
 * Builds the update notice as a column holding the message, a 20 px spacer and a countdown line. A
 * flight-loop timer then rewrites the countdown each second until `lifetime` seconds after
 * opening, when it closes the window.
 */
#include "ui/update_window.h"

#include <cmath>
#include <string>

#include "commands/string_split.h"
#include "ui/screen_fit.h"
#include "ui/simple_widgets.h"
#include "ui/single_axis_layout_container.h"
#include "update/update_check.h"
#include "xplm/XPLMProcessing.h"

namespace {
constexpr int kAfterFlightModel = 1;  // xplm_FlightLoop_Phase_AfterFlightModel
}

Update_Window::Update_Window(UpdateInformation const& update)
    : timer([this] { return timer_handler(); }, kAfterFlightModel) {
  XPLMSetWindowTitle(window, "Aerolocution Update Available");

  std::string notice = "Version " + update.display_version + " is available for free (you have version " +
                       pluginDisplayVersion + ")\n";
  // Each line of the feature list becomes a bullet line.
  for (auto const& feature : string_split(update.features, '\n')) notice += "\u2022 " + feature + "\n";
  notice += "\nDownload for free at " + update.download_url;

  countdownText = std::make_shared<Widget11Text>();
  countdownText->setText("Closing in 18 seconds");
  infoText = std::make_shared<Widget11Text>();
  infoText->setText(notice);
  // The countdown is measured from here, in host elapsed seconds.
  openedAt = XPLMGetElapsedTime();

  auto spacer = std::make_shared<Widget11Spacer>();
  spacer->spacerWidth = 20;
  spacer->spacerHeight = 20;
  auto column = std::make_shared<SingleAxisLayoutContainer>(SingleAxisLayoutContainer::Vertical);
  column->add(infoText, false, true);
  column->add(spacer, false, true);
  column->add(countdownText, false, true);
  // Run after all three rows are added, so that the limit on the message leaves room for the
  // spacer and the countdown.
  fitTextToScreen(*infoText, *column);
  XPLMScheduleFlightLoop(timer.id, 1.0f, 0);
  setTopLevelWidget(column);
}

float Update_Window::timer_handler() {
  // Rounded to the nearest second for display: 17.6 s left shows "Closing in 18 seconds".
  float const remaining = openedAt + lifetime - XPLMGetElapsedTime();
  if (remaining < 0) {
    // Closing destroys this window and its timer; nothing of it is touched afterwards.
    self.reset();
    return 0;
  }
  // A window that is already gone stops the timer.
  if (window == nullptr) return 0;
  countdownText->setText("Closing in " + std::to_string(lrintf(remaining)) + " seconds");
  // Asks to be called again in one second.
  return 1.0f;
}
