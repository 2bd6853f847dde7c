/*
 * Keeps every menu in one map keyed by integer id: 1 and 2 are the simulator's Plugins and
 * Aircraft menus, and created menus take 3 and up, their handle being that id cast to a pointer. A
 * submenu is tied both ways, since its Menu records the parent id and item index and the parent
 * item records the submenu id, so item removal and menu destruction keep both sides in step. Tests
 * reach items by slash-separated name paths walked from the Plugins menu, and selection calls the
 * menu's handler as the menu's owner.
 */
#include "menu_tree.h"

#include <sstream>

namespace aerolocution::host {
namespace {

// Empty pieces are dropped, so "/a//b/" gives {a, b}; a leading "Plugins" is dropped too, so
// "Plugins/X" and "X" name the same item.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  if (!parts.empty() && parts.front() == "Plugins") parts.erase(parts.begin());
  return parts;
}

MenuItemState stateOf(const MenuItem& item) {
  return {item.name, item.separator, item.check == xplm_Menu_Checked, item.check, item.enabled,
          item.submenu != 0};
}

}  // namespace

MenuTree::MenuTree(PluginContext& context) : context_(context) {
  menus_[kPluginsMenu].name = "Plugins";
  menus_[kAircraftMenu].name = "Aircraft";
}

XPLMMenuID MenuTree::create(const char* name, XPLMMenuID parent, int parent_item,
                            XPLMMenuHandler_f handler, void* menu_ref, int owner) {
  // A missing item or a separator cannot host a submenu, and the check comes before an id is
  // taken.
  const intptr_t parent_id = reinterpret_cast<intptr_t>(parent);
  MenuItem* host_item = nullptr;
  if (parent != nullptr) {
    host_item = item(parent, parent_item);
    if (host_item == nullptr || host_item->separator) return nullptr;
  }
  // Ids only grow, so a destroyed menu's id is never handed out again.
  const intptr_t id = next_id_++;
  Menu& menu = menus_[id];
  menu.name = name ? name : "";
  menu.parent = parent_id;
  menu.parent_item = parent_item;
  menu.handler = handler;
  menu.menu_ref = menu_ref;
  menu.owner = owner;
  if (host_item) host_item->submenu = id;
  return handle(id);
}

void MenuTree::destroy(XPLMMenuID id) {
  const intptr_t key = reinterpret_cast<intptr_t>(id);
  // The two host menus are never destroyed.
  if (key == kPluginsMenu || key == kAircraftMenu) return;
  auto it = menus_.find(key);
  if (it == menus_.end()) return;
  // Submenus go with their menu.
  std::vector<intptr_t> children;
  // Child ids are copied out before the erase, which frees the items; each child is then destroyed
  // in turn.
  for (const MenuItem& i : it->second.items)
    if (i.submenu) children.push_back(i.submenu);
  // The parent item is unlinked only if it still points at this menu.
  if (MenuItem* host_item = item(handle(it->second.parent), it->second.parent_item))
    if (host_item->submenu == key) host_item->submenu = 0;
  menus_.erase(it);
  for (intptr_t child : children) destroy(handle(child));
}

Menu* MenuTree::get(XPLMMenuID id) {
  auto it = menus_.find(reinterpret_cast<intptr_t>(id));
  return it == menus_.end() ? nullptr : &it->second;
}

void MenuTree::removeItem(XPLMMenuID id, int index) {
  Menu* menu = get(id);
  if (menu == nullptr || index < 0 || index >= static_cast<int>(menu->items.size())) return;
  const intptr_t key = reinterpret_cast<intptr_t>(id);
  const intptr_t submenu = menu->items[static_cast<size_t>(index)].submenu;
  menu->items.erase(menu->items.begin() + index);
  // Submenus hosted on later items shift their recorded index down with them, e.g. removing item 1
  // moves a submenu recorded on item 3 to item 2.
  for (auto& [other_id, other] : menus_)
    if (other.parent == key && other.parent_item > index) --other.parent_item;
  // This runs after the erase, so the submenu's recorded index now names the following item;
  // destroy's check that the item points at it leaves that neighbour's link alone.
  if (submenu) destroy(handle(submenu));
}

void MenuTree::clear(XPLMMenuID id) {
  // Removing from the end shifts no other index; the menu is fetched again each turn, and the loop
  // ends when it is empty or gone.
  while (Menu* menu = get(id)) {
    if (menu->items.empty()) return;
    removeItem(id, static_cast<int>(menu->items.size()) - 1);
  }
}

MenuItem* MenuTree::item(XPLMMenuID id, int index) {
  Menu* menu = get(id);
  if (menu == nullptr || index < 0 || index >= static_cast<int>(menu->items.size())) return nullptr;
  return &menu->items[static_cast<size_t>(index)];
}

std::optional<std::pair<intptr_t, int>> MenuTree::resolve(const std::string& path) {
  const auto parts = splitPath(path);
  if (parts.empty()) return std::nullopt;
  // The walk starts at the Plugins menu, so the Aircraft menu cannot be reached by path.
  intptr_t menu = kPluginsMenu;
  for (size_t p = 0; p < parts.size(); ++p) {
    auto it = menus_.find(menu);
    if (it == menus_.end()) return std::nullopt;
    const auto& items = it->second.items;
    int found = -1;
    for (size_t i = 0; i < items.size(); ++i)
      if (!items[i].separator && items[i].name == parts[p]) {
        found = static_cast<int>(i);
        break;
      }
    if (found < 0) return std::nullopt;
    if (p + 1 == parts.size()) return std::make_pair(menu, found);
    menu = items[static_cast<size_t>(found)].submenu;
    // Every part but the last must lead into a submenu.
    if (menu == 0) return std::nullopt;
  }
  return std::nullopt;
}

MenuSelection MenuTree::select(const std::string& path) {
  const auto where = resolve(path);
  if (!where) return MenuSelection::NotFound;
  const Menu& menu = menus_.at(where->first);
  const MenuItem& chosen = menu.items[static_cast<size_t>(where->second)];
  if (chosen.submenu) return MenuSelection::IsSubmenu;
  if (!chosen.enabled) return MenuSelection::Disabled;
  if (menu.handler) {
    const auto handler = menu.handler;
    void* menu_ref = menu.menu_ref;
    void* item_ref = chosen.item_ref;
    // The handler runs as the menu's owner, with its arguments copied to locals first so nothing
    // of the menu is read while the handler may change the tree.
    PluginCallScope scope(context_, menu.owner);
    handler(menu_ref, item_ref);
  }
  return MenuSelection::Selected;
}

std::optional<std::vector<MenuItemState>> MenuTree::items(const std::string& path) {
  intptr_t menu = kPluginsMenu;
  // An empty path lists the Plugins menu; otherwise the path must name an item with a submenu.
  if (!splitPath(path).empty()) {
    const auto where = resolve(path);
    if (!where) return std::nullopt;
    menu = menus_.at(where->first).items[static_cast<size_t>(where->second)].submenu;
    if (menu == 0) return std::nullopt;
  }
  std::vector<MenuItemState> states;
  for (const MenuItem& i : menus_.at(menu).items) states.push_back(stateOf(i));
  return states;
}

std::optional<MenuItemState> MenuTree::itemState(const std::string& path) {
  const auto where = resolve(path);
  if (!where) return std::nullopt;
  return stateOf(menus_.at(where->first).items[static_cast<size_t>(where->second)]);
}

std::vector<std::string> MenuTree::ownedBy(int owner) const {
  std::vector<std::string> names;
  for (const auto& [id, menu] : menus_)
    if (menu.owner == owner && id != kPluginsMenu && id != kAircraftMenu)
      names.push_back("menu \"" + menu.name + "\"");
  return names;
}

std::vector<std::string> MenuTree::removeOwnedBy(int owner) {
  std::vector<std::string> left;
  std::vector<intptr_t> owned;
  // Ids are gathered first because destroy erases from this map; one already removed with an owned
  // parent is skipped below.
  for (const auto& [id, menu] : menus_)
    if (menu.owner == owner && id != kPluginsMenu && id != kAircraftMenu) owned.push_back(id);
  for (intptr_t id : owned) {
    auto it = menus_.find(id);
    if (it == menus_.end()) continue;  // went with its parent
    left.push_back("menu \"" + it->second.name + "\"");
    destroy(handle(id));
  }
  // The items a plug-in added to the simulator's own menus leave with the plug-in.
  for (intptr_t host_menu : {kPluginsMenu, kAircraftMenu}) {
    auto& items = menus_.at(host_menu).items;
    // Walking backwards keeps the indices still to check from shifting.
    for (size_t i = items.size(); i-- > 0;)
      if (items[i].owner == owner) removeItem(handle(host_menu), static_cast<int>(i));
  }
  return left;
}

}  // namespace aerolocution::host
