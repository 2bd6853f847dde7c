// The simulator's menus: the Plugins menu, plug-in menus and submenus, item state, and
// selection by a path of item names.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin_context.h"
#include "xplm/XPLMMenus.h"

namespace aerolocution::host {

struct MenuItem {
  std::string name;
  void* item_ref = nullptr;
  XPLMMenuCheck check = xplm_Menu_NoCheck;
  bool enabled = true;
  bool separator = false;
  intptr_t submenu = 0;
  int owner = kSimulatorId;
};

struct Menu {
  std::string name;
  intptr_t parent = 0;
  int parent_item = -1;
  XPLMMenuHandler_f handler = nullptr;
  void* menu_ref = nullptr;
  int owner = kSimulatorId;
  std::vector<MenuItem> items;
};

// What a test sees of one item.
struct MenuItemState {
  std::string name;
  bool separator = false;
  bool checked = false;
  XPLMMenuCheck check = xplm_Menu_NoCheck;
  bool enabled = true;
  bool has_submenu = false;
};

enum class MenuSelection { Selected, NotFound, Disabled, IsSubmenu };

class MenuTree {
 public:
  explicit MenuTree(PluginContext& context);

  XPLMMenuID pluginsMenu() const { return handle(kPluginsMenu); }
  XPLMMenuID aircraftMenu() const { return handle(kAircraftMenu); }
  XPLMMenuID create(const char* name, XPLMMenuID parent, int parent_item, XPLMMenuHandler_f handler,
                    void* menu_ref, int owner);
  void destroy(XPLMMenuID id);
  Menu* get(XPLMMenuID id);
  // Removes one item (and its submenu); later items move up one index.
  void removeItem(XPLMMenuID id, int index);
  void clear(XPLMMenuID id);
  MenuItem* item(XPLMMenuID id, int index);

  // Paths name items from the Plugins menu down, separated by "/", e.g.
  // "Aerolocution/Voice speed/Fast"; an empty path is the Plugins menu itself.
  MenuSelection select(const std::string& path);
  std::optional<std::vector<MenuItemState>> items(const std::string& path);
  std::optional<MenuItemState> itemState(const std::string& path);

  std::vector<std::string> ownedBy(int owner) const;
  std::vector<std::string> removeOwnedBy(int owner);

 private:
  static constexpr intptr_t kPluginsMenu = 1;
  static constexpr intptr_t kAircraftMenu = 2;
  static XPLMMenuID handle(intptr_t id) { return reinterpret_cast<XPLMMenuID>(id); }
  // The menu holding the item a path names, and the item's index.
  std::optional<std::pair<intptr_t, int>> resolve(const std::string& path);

  PluginContext& context_;
  std::map<intptr_t, Menu> menus_;
  intptr_t next_id_ = 3;
};

}  // namespace aerolocution::host
