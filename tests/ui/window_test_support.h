// What the tool-window tests share: a plug-in object with an open recognizer (no audio)
// as `plugin_data`, and finding and using the widgets of a window's tree.
#pragma once
#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "plugin/aerolocution_plugin.h"
#include "ui/scroll_container.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text.h"
#include "ui/widget_container.h"
#include "ui/window11.h"
#include "ui_test_support.h"

struct WindowTestPluginLog {
  std::ostringstream pluginLog;
};

// The simulator-neutral plug-in object; custom commands it is asked to run are counted.
class WindowTestPlugin : private WindowTestPluginLog, public AerolocutionPlugin {
 public:
  WindowTestPlugin(std::filesystem::path const& dataFolder, std::filesystem::path const& prefsFolder)
      : AerolocutionPlugin(pluginLog, dataFolder, prefsFolder) {}
  std::string logText() const { return pluginLog.str(); }

  void showAboutWindow() override {}
  void showUpdateWindow(UpdateInformation const&) override {}
  void showMessageWindow(std::string const&, std::string const&) override {}
  void settingsChangeHappened() override {}
  void aircraftChangeHappened() override {}
  void updateRecentSpeech(std::optional<std::string> const&, std::optional<std::string> const&) override {}
  int executeCustomCommand(CustomCommandRecord const&) override { return 1; }
  float getSimulationElapsedTime() const override { return 0.0f; }
};

// Every object of type W in the tree, depth first, in child order.
template <class W>
void collectWidgets(std::shared_ptr<LayoutObject> const& node, std::vector<std::shared_ptr<W>>& found) {
  if (!node) return;
  if (auto widget = std::dynamic_pointer_cast<W>(node)) found.push_back(widget);
  if (auto container = std::dynamic_pointer_cast<WidgetsContainer>(node))
    for (auto const& child : container->children) collectWidgets(child, found);
  if (auto scroll = std::dynamic_pointer_cast<ScrollContainer>(node)) collectWidgets(scroll->child, found);
}

template <class W>
std::vector<std::shared_ptr<W>> widgetsOf(Window11Base const& window) {
  std::vector<std::shared_ptr<W>> found;
  collectWidgets(window.topLevel, found);
  return found;
}

inline std::vector<std::shared_ptr<Widget11Button>> buttonsLabelled(Window11Base const& window,
                                                                    std::string const& label) {
  std::vector<std::shared_ptr<Widget11Button>> found;
  for (auto const& button : widgetsOf<Widget11Button>(window))
    if (button->label == label) found.push_back(button);
  return found;
}

// The lines of every text widget of the window, in tree order.
inline std::vector<std::string> textsOf(Window11Base const& window) {
  std::vector<std::string> texts;
  for (auto const& text : widgetsOf<Widget11Text>(window))
    for (auto const& line : text->lines) texts.push_back(line);
  return texts;
}

// Lays the windows out as a draw does, then clicks the middle of the widget.
inline void clickOn(aerolocution::host::HeadlessHost& host, Window11Base const& window, LayoutObject const& widget) {
  host.drawWindows();
  host.click(window.window, widget.x + widget.getWidth() / 2, widget.y + widget.getHeight() / 2);
}

// Types the text into the window that has keyboard focus.
inline void typeText(aerolocution::host::HeadlessHost& host, std::string const& text) {
  for (char const c : text) host.typeKey(c, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

// A text widget's lines joined by newlines; the empty text for none.
inline std::string textOf(Widget11Text const& text) {
  std::string joined;
  for (auto const& line : text.lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}
