// The menus area of the plug-in interface.
#include "xplm/XPLMMenus.h"

#include "headless_host.h"

using aerolocution::host::HeadlessHost;
using aerolocution::host::MenuItem;

namespace {
// Each menu call reaches the menu tree through the current host.
aerolocution::host::MenuTree& tree() { return HeadlessHost::current().menus(); }
}  // namespace

XPLMMenuID XPLMFindPluginsMenu(void) { return tree().pluginsMenu(); }

XPLMMenuID XPLMFindAircraftMenu(void) { return tree().aircraftMenu(); }

XPLMMenuID XPLMCreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem,
                          XPLMMenuHandler_f inHandler, void* inMenuRef) {
  auto& host = HeadlessHost::current();
  // The new menu's owner is the plug-in running now.
  return host.menus().create(inName, inParentMenu, inParentItem, inHandler, inMenuRef, host.context().current());
}

void XPLMDestroyMenu(XPLMMenuID inMenuID) { tree().destroy(inMenuID); }

void XPLMClearAllMenuItems(XPLMMenuID inMenuID) { tree().clear(inMenuID); }

int XPLMAppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef, int) {
  auto& host = HeadlessHost::current();
  auto* menu = host.menus().get(inMenu);
  // An unknown menu gives -1; otherwise the result is the new item's index, so the first item is
  // 0.
  if (!menu) return -1;
  MenuItem item;
  // A null name becomes an empty one.
  item.name = inItemName ? inItemName : "";
  item.item_ref = inItemRef;
  // Each item records its owner, the plug-in running now.
  item.owner = host.context().current();
  menu->items.push_back(item);
  return static_cast<int>(menu->items.size()) - 1;
}

void XPLMAppendMenuSeparator(XPLMMenuID inMenu) {
  auto& host = HeadlessHost::current();
  auto* menu = host.menus().get(inMenu);
  if (!menu) return;
  MenuItem item;
  // A separator is stored as an item, so it takes an index and shifts the indices of items added
  // after it.
  item.separator = true;
  item.owner = host.context().current();
  menu->items.push_back(item);
}

void XPLMSetMenuItemName(XPLMMenuID inMenu, int inIndex, const char* inItemName, int) {
  // A null name is ignored and the old one kept.
  if (auto* item = tree().item(inMenu, inIndex); item && inItemName) item->name = inItemName;
}

void XPLMCheckMenuItem(XPLMMenuID inMenu, int index, XPLMMenuCheck inCheck) {
  if (auto* item = tree().item(inMenu, index)) item->check = inCheck;
}

void XPLMCheckMenuItemState(XPLMMenuID inMenu, int index, XPLMMenuCheck* outCheck) {
  if (!outCheck) return;
  // An unknown menu or index reports no check.
  auto* item = tree().item(inMenu, index);
  *outCheck = item ? item->check : xplm_Menu_NoCheck;
}

void XPLMEnableMenuItem(XPLMMenuID inMenu, int index, int enabled) {
  if (auto* item = tree().item(inMenu, index)) item->enabled = enabled != 0;
}

// Removal goes through the tree, which decides what happens to the indices after it.
void XPLMRemoveMenuItem(XPLMMenuID inMenu, int inIndex) { tree().removeItem(inMenu, inIndex); }
