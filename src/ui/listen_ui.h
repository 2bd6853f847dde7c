// The listening overlay over the simulator's view: a headset icon at the top right that
// shows push-to-talk and the microphone level while a command is captured, and below it,
// for five seconds each, the heard request and the plug-in's response.
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/overlay_inputs.h"
#include "xplm/XPLMDisplay.h"

class Recognizer;

class ListenUI {
 public:
  // Loads the three icons from the data folder and opens the overlay's window. Throws
  // std::runtime_error("Error loading texture") when an icon cannot be loaded.
  ListenUI(std::filesystem::path const& dataFolder, OverlayInputs const& inputs, Recognizer& recognizer);
  ~ListenUI();
  ListenUI(ListenUI const&) = delete;
  ListenUI& operator=(ListenUI const&) = delete;

  // A present text replaces the shown one and shows it for five seconds; an absent one
  // leaves that box as it is.
  void setRequestResponse(std::optional<std::string> const& request, std::optional<std::string> const& response);

  // The window's draw callback, for the `ListenUI` given as reference.
  static void drawHeadset(XPLMWindowID, void* refcon);
  void drawHeadset();

  // Cuts a text into lines narrower than the box (a word too wide stays whole); every line
  // after the first begins with the blank it was cut at.
  static std::vector<std::string> wrap(std::string text);

  static constexpr char const* headset_off_texture_fn = "headset_grey.png";
  static constexpr char const* headset_on_texture_fn = "headset.png";
  static constexpr char const* nomic_texture_filename = "nomic.png";

  OverlayInputs const& inputs;
  int textures[3] = {-1, -1, -1};
  Recognizer& recognizer;
  XPLMWindowID window = nullptr;
  std::vector<std::string> requestLines;
  std::vector<std::string> responseLines;
  std::chrono::steady_clock::time_point requestTime{};
  std::chrono::steady_clock::time_point responseTime{};

 private:
  void drawTextBox(std::vector<std::string> const& lines, int left, int right, int& top, float const* color);
};
