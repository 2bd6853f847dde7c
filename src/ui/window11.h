// A host window that shows one widget tree: it sizes and centres itself from the tree's
// minimum size, lays the tree out on every draw and passes mouse, keys, cursor and wheel
// on to it. Windows keep themselves alive through `self` while open and close by
// resetting it.
#pragma once
#include <memory>

#include "ui/layout_object.h"
#include "xplm/XPLMDisplay.h"

class Window11Base {
 public:
  Window11Base();
  Window11Base(Window11Base const&) = delete;
  Window11Base& operator=(Window11Base const&) = delete;

  XPLMWindowID window = nullptr;
  std::shared_ptr<Window11Base> self;  // set by the opener; reset to close the window
  std::shared_ptr<LayoutObject> topLevel;

  // Installs the tree, sizes the window to its minimum, sets the resizing limits and
  // centres the window on the screen.
  void setTopLevelWidget(std::shared_ptr<LayoutObject> root);
  void setWindowCentered();

  // Closes every window that still keeps itself open: nothing of the plug-in may stay with
  // the host once the plug-in stops.
  static void closeAllWindows();

  virtual void draw();
  virtual bool mouseClick(int px, int py, int status);
  virtual void keyPress(char key, int flags, unsigned char virtualKey, int losingFocus);
  virtual int handleCursor(int px, int py);
  virtual bool handleMouseWheel(int px, int py, int wheel, int clicks);
  virtual ~Window11Base();

  // The host's callbacks; each calls the operation of the window given as reference.
  static void draw(XPLMWindowID, void* refcon);
  static int mouseClick(XPLMWindowID, int px, int py, int status, void* refcon);
  static void keyPress(XPLMWindowID, char key, int flags, char virtualKey, void* refcon, int losingFocus);
  static int handleCursor(XPLMWindowID, int px, int py, void* refcon);
  static int handleMouseWheel(XPLMWindowID, int px, int py, int wheel, int clicks, void* refcon);
};

// The base of every window class W, as `class W : public Window11<W>`.
template <class Self>
class Window11 : public Window11Base {};
