// Opening the plug-in's windows: a window kind that exists at most once is remembered in a
// slot and raised when asked for again; a message window is opened anew every time.
#pragma once
#include <memory>
#include <utility>

#include "ui/window11.h"
#include "xplm/XPLMDisplay.h"

// Shows the window of the slot when it is still open (keeping its content and ignoring the
// arguments), else opens a new T from the arguments, which keeps itself alive until closed.
template <class T, class... Args>
void openOrRaiseWindow(std::weak_ptr<Window11Base>& slot, Args... args) {
  if (auto open = slot.lock()) {
    XPLMSetWindowIsVisible(open->window, 1);
    return;
  }
  auto window = std::make_shared<T>(std::move(args)...);
  window->self = window;
  slot = window;
}

// Opens a new T that nothing remembers; it lives until the pilot closes it.
template <class T, class... Args>
void openUntrackedWindow(Args... args) {
  auto window = std::make_shared<T>(std::move(args)...);
  window->self = window;
}
