// One host menu and the actions of its items; the host hands an item's action index back
// when the pilot chooses it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "xplm/XPLMMenus.h"

// One item of a host menu: the menu and the index the host gave the item.
struct MenuItem {
  XPLMMenuID menu = nullptr;
  int index = -1;
};

class Menu {
 public:
  // Appends an item named `name` to `parent` and opens this menu from it. The host keeps this
  // object's address, so it is built in place and never moves.
  Menu(std::string const& name, XPLMMenuID parent);
  ~Menu();
  Menu(Menu const&) = delete;
  Menu& operator=(Menu const&) = delete;

  MenuItem addItem(std::string const& label, std::function<void()> action);
  void addSeparator();
  XPLMMenuID id() const { return menu; }

  static void PluginMenuHandler(void* menuRef, void* itemRef);

 private:
  XPLMMenuID menu = nullptr;
  std::vector<std::function<void()>> actions;
};
