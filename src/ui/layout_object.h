// The root of the widget tree: a rectangle in the host's window coordinates (y up,
// position = bottom-left corner) that is laid out, drawn and given mouse and keys.
#pragma once
#include <utility>

// (width, height)
using LayoutSize = std::pair<int, int>;

class LayoutObject {
 public:
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int minimumWidth = 0;   // explicit minimum set by the window that builds the tree
  int minimumHeight = 0;

  virtual LayoutSize getWidgetMinimumSize() const { return {0, 0}; }
  virtual void setSize(int newX, int newY, int newWidth, int newHeight);
  virtual int getWidth() const { return width; }
  virtual int getHeight() const { return height; }
  // The larger of the widget's own minimum and the explicit one, per axis.
  virtual LayoutSize getMinimumSize() const;
  virtual bool isStretchableX() const { return false; }
  virtual bool isStretchableY() const { return false; }
  virtual void draw() = 0;
  // For long content of which a band of heights shows (a scroll view's, in this object's
  // coordinates): lays out, and draws, only what meets [bandBottom, bandTop]. Whatever lies
  // outside gets its own place but not its inner layout, which comes when it shows.
  virtual void setSizeShowing(int newX, int newY, int newWidth, int newHeight, int bandBottom, int bandTop);
  virtual void drawShowing(int bandBottom, int bandTop);
  bool meetsBand(int bandBottom, int bandTop) const { return y < bandTop && y + getHeight() > bandBottom; }
  virtual bool mouseWheel(int px, int py, int wheel, int clicks);
  // Returns a host cursor status; 0 is the host's default cursor.
  virtual int handleCursor(int px, int py, bool inside);
  virtual bool acceptsKeyboardFocus() const { return false; }
  virtual bool hasKeyboardFocus() const = 0;
  virtual void removeKeyboardFocus() = 0;
  virtual bool advanceKeyboardFocus() = 0;
  virtual void keyPress(char key, int flags, unsigned char virtualKey) = 0;

  // Left and bottom edges are outside, right and top edges inside.
  bool contains(int px, int py) const { return x < px && px <= x + getWidth() && y < py && py <= y + getHeight(); }

 protected:
  // Objects are always owned through shared pointers made for their own type, so the
  // concrete destructor runs without a virtual one here.
  ~LayoutObject() = default;
};
