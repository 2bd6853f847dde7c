// The debug command list: its rows of at most seven buttons under headings, and a button
// that runs its command on the aircraft through the plug-in.
#include <algorithm>

#include "aircraft/aircraft_model.h"
#include "aircraft/aircraft_profile.h"
#include "aircraft/xplane_aircraft_controls.h"
#include "ui/scroll_container.h"
#include "ui/simple_widgets.h"
#include "ui/single_axis_layout_container.h"
#include "ui/window_debug_commands.h"
#include "window_test_support.h"

namespace {

class DebugCommands : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plugin_data = std::make_unique<WindowTestPlugin>(kDataDir, prefs.path());
    window = std::make_shared<WindowDebugCommands>(*plugin_data);
    window->self = window;
  }
  void TearDown() override {
    window->self.reset();
    window.reset();
    plugin_data.reset();
  }

  // What each child of the list is: "text <heading>", "bar" or "row <button count>".
  std::vector<std::string> listShape() {
    auto scroll = std::dynamic_pointer_cast<ScrollContainer>(window->topLevel);
    auto list = std::dynamic_pointer_cast<SingleAxisLayoutContainer>(scroll->child);
    std::vector<std::string> shape;
    for (auto const& child : list->children) {
      if (auto text = std::dynamic_pointer_cast<Widget11Text>(child)) shape.push_back("text " + textOf(*text));
      else if (std::dynamic_pointer_cast<Widget11HorizontalBar>(child)) shape.push_back("bar");
      else if (auto row = std::dynamic_pointer_cast<SingleAxisLayoutContainer>(child))
        shape.push_back("row " + std::to_string(row->children.size()));
    }
    return shape;
  }

  // Scrolls the list until the row holding `button` shows, as the pilot would, and clicks
  // the button where it shows: rows out of view are neither laid out inside nor clickable.
  void clickInList(Widget11Button const& button) {
    auto scroll = std::dynamic_pointer_cast<ScrollContainer>(window->topLevel);
    auto list = std::dynamic_pointer_cast<SingleAxisLayoutContainer>(scroll->child);
    auto const row = std::find_if(list->children.begin(), list->children.end(), [&](auto const& child) {
      auto container = std::dynamic_pointer_cast<SingleAxisLayoutContainer>(child);
      return container && std::any_of(container->children.begin(), container->children.end(),
                                      [&](auto const& cell) { return cell.get() == &button; });
    });
    ASSERT_NE(row, list->children.end());
    host.drawWindows();
    auto const shows = [&] {
      return (*row)->meetsBand(scroll->y - scroll->scrollOffset, scroll->y + scroll->height - scroll->scrollOffset);
    };
    for (int turns = 0; !shows() && turns < 10000; ++turns) scroll->mouseWheel(scroll->x + 1, scroll->y + 1, 0, -1);
    ASSERT_TRUE(shows());
    host.drawWindows();
    host.click(window->window, button.x + button.getWidth() / 2,
               button.y + button.getHeight() / 2 + scroll->scrollOffset);
  }

  TemporaryFolder prefs;
  std::shared_ptr<WindowDebugCommands> window;
};

TEST_F(DebugCommands, ListsEverySampleUnderItsHeadingInRowsOfAtMostSeven) {
  EXPECT_EQ(window->entries.size(), 230u);
  EXPECT_EQ(widgetsOf<Widget11Button>(*window).size(), 189u);
  auto const shape = listShape();
  EXPECT_EQ(std::count_if(shape.begin(), shape.end(), [](auto const& s) { return s.starts_with("text "); }), 24);
  EXPECT_EQ(std::count(shape.begin(), shape.end(), "bar"), 4);
  std::vector<std::string> const start(shape.begin(), shape.begin() + 14);
  EXPECT_EQ(start, (std::vector<std::string>{"text Flaps", "row 7", "row 7", "row 4", "text Landing Gear / Brakes",
                                             "row 6", "text Spoilers", "row 3", "bar", "text Radio: flip freq",
                                             "row 6", "text Active", "row 4", "text Standby"}));
  auto const audio = std::find(shape.begin(), shape.end(), "text Audio");
  ASSERT_NE(audio, shape.end());
  EXPECT_EQ(*(audio + 1), "row 6");
  EXPECT_EQ(shape.back(), "row 5");
  // A few labels as the pilot sees them, blanks included.
  for (std::string const label : {"Rel  up", "SPD  off", "SPD  on", "AP on ", "Up  ", "NAV2 109.65 ", "ADF1 1321"})
    EXPECT_FALSE(buttonsLabelled(*window, label).empty()) << '"' << label << '"';
}

TEST_F(DebugCommands, ButtonRunsItsCommandOnTheAircraftEveryTimeItIsPressed) {
  std::ostringstream profileLog;
  AircraftProfile profile{profileLog};
  AircraftModel model;
  plugin_data->controls = std::make_unique<XplaneAircraftControls>(profile, model, *plugin_data);

  auto const landingOn = buttonsLabelled(*window, "Landing on");
  ASSERT_EQ(landingOn.size(), 1u);
  auto const entry = std::find_if(window->entries.begin(), window->entries.end(),
                                  [](SectionEntry const& e) { return e.label == "Landing on"; });
  std::string const text = entry->command->to_string();
  EXPECT_EQ(host.readInt("sim/cockpit2/switches/landing_lights_on"), 0);

  clickInList(*landingOn[0]);
  EXPECT_EQ(host.readInt("sim/cockpit2/switches/landing_lights_on"), 1);
  EXPECT_EQ(host.commandCounts("sim/lights/landing_lights_on").value().once, 1);
  std::string const log = host.log();
  auto const executing = log.find("Executing command " + text + "...");
  ASSERT_NE(executing, std::string::npos) << log;
  auto const outcome = log.find_first_of("\n", executing);
  // The answer went to the synthesizer.
  EXPECT_EQ(log.substr(executing, outcome - executing), "Executing command " + text + "...success") << log;

  // The entry is not used up: the second press executes the command again (the lights are
  // on already, so nothing fires).
  clickInList(*landingOn[0]);
  std::string const again = host.log();
  EXPECT_NE(again.find("Executing command " + text + "...", outcome), std::string::npos) << again;
  plugin_data->controls.reset();
}

}  // namespace
