/*
 * Builds the About window: the plug-in's picture above a text with the version, the build date and
 * the update check's result, arranged in one vertical column fitted to the screen.
 */
#include "ui/about_window.h"

#include <memory>
#include <string>

#include "sim/logging.h"
#include "ui/screen_fit.h"
#include "ui/single_axis_layout_container.h"
#include "ui/widget11_image.h"
#include "ui/widget11_text.h"
#include "update/update_check.h"

// __DATE__ is the date the preprocessor gives for when this file was compiled, in the form "Mmm dd
// yyyy".
char const* const AboutWindow::compiledOn = __DATE__;

namespace {

std::string updateStatus(std::optional<UpdateInformation> const& update) {
  // When no reply has arrived yet, a log line is written and the status part of the text stays
  // empty.
  if (!update) {
    xplog << "Update info not ready for About dialog.\n";
    return "";
  }
  if (!update->success) return "Update check failed\n";
  // A version below firstNewerVersionCode counts as current. From that code on, the version
  // number, the features and the download link follow, each on its own line.
  if (update->version < firstNewerVersionCode) return "You are running the current version\n";
  return "Update available to new version " + std::to_string(update->version) + ":\n" + update->features + "\n" +
         update->download_url + "\n";
}

}  // namespace

AboutWindow::AboutWindow(std::filesystem::path const& dataFolder, std::optional<UpdateInformation> const& update) {
  std::string const text = std::string("Version ") + pluginDisplayVersion + ", compiled on " + compiledOn + "\n" +
                           "\n" + updateStatus(update);

  auto picture = std::make_shared<Widget11Image>();
  // A picture that fails to load is only logged, and the window still opens.
  if (!picture->load(dataFolder / "about_dialog.png")) xplog << "Failed to load image\n";
  auto textWidget = std::make_shared<Widget11Text>();
  textWidget->setText(text);

  auto column = std::make_shared<SingleAxisLayoutContainer>(SingleAxisLayoutContainer::Vertical);
  column->add(picture, false, false);
  column->add(textWidget, true, true);
  fitTextToScreen(*textWidget, *column);
  XPLMSetWindowTitle(window, "About Aerolocution");
  setTopLevelWidget(column);
}
