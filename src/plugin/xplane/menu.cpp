/*
 * Each action is stored in a vector, and its position, not a pointer, is handed to the host as the
 * item's reference. The static handler gets back this object and that position and runs the stored
 * action.
 */
#include "plugin/xplane/menu.h"

#include <cstdint>
#include <utility>

#include "sim/guarded.h"
#include "sim/logging.h"

Menu::Menu(std::string const& name, XPLMMenuID parent) {
  int const parentItem = XPLMAppendMenuItem(parent, name.c_str(), nullptr, 1);
  menu = XPLMCreateMenu(name.c_str(), parent, parentItem, &Menu::PluginMenuHandler, this);
}

Menu::~Menu() { XPLMDestroyMenu(menu); }

MenuItem Menu::addItem(std::string const& label, std::function<void()> action) {
  // Taken before push_back, so the first item gets 0 and the second 1, matching their slots in
  // actions.
  auto const reference = static_cast<std::intptr_t>(actions.size());
  actions.push_back(std::move(action));
  int const index = XPLMAppendMenuItem(menu, label.c_str(), reinterpret_cast<void*>(reference), 1);
  return MenuItem{menu, index};
}

void Menu::addSeparator() { XPLMAppendMenuSeparator(menu); }

void Menu::PluginMenuHandler(void* menuRef, void* itemRef) {
  auto& self = *static_cast<Menu*>(menuRef);
  auto const index = reinterpret_cast<std::intptr_t>(itemRef);
  // A reference outside the stored actions runs nothing, and an empty std::function is skipped
  // below.
  if (index < 0 || static_cast<std::size_t>(index) >= self.actions.size()) return;
  auto const& action = self.actions[static_cast<std::size_t>(index)];
  if (action) guarded(xplog, "a menu item", action);
}
