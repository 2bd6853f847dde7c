// A vertical list of rows, 10 px apart, each as wide as the list and as tall as its minimum,
// for lists of any length in a scroll view. The rows are measured once: a row must not change
// its size while in the list (put a new row in its place instead). Each frame lays out, draws
// and passes events to only the rows in view, so a list of thousands of rows costs a frame
// what its rows in view cost.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "ui/widget_container.h"

class RowList : public WidgetsContainer {
 public:
  void add(std::shared_ptr<LayoutObject> row) { put(children.size(), std::move(row)); }
  // Puts the row in place of row `index`, or after the last one when `index` is the count.
  void put(std::size_t index, std::shared_ptr<LayoutObject> row);
  void erase(std::size_t index);

  LayoutSize getMinimumSize() const override;
  bool isStretchableX() const override;
  void setSize(int newX, int newY, int newWidth, int newHeight) override;
  void setSizeShowing(int newX, int newY, int newWidth, int newHeight, int bandBottom, int bandTop) override;
  void draw() override;
  void drawShowing(int bandBottom, int bandTop) override;
  std::shared_ptr<Widget11> mouseClick(int px, int py, int status) override;
  bool mouseWheel(int px, int py, int wheel, int clicks) override;
  int handleCursor(int px, int py, bool inside) override;

  // The rows laid out at the last layout: [first, last) of `children`.
  std::size_t firstShown() const { return first; }
  std::size_t lastShown() const { return last; }

 private:
  // Measures the rows not measured yet.
  void measure() const;
  // Forgets the measures from row `index` on; nothing is shown until the next layout.
  void forgetFrom(std::size_t index);
  // The rows laid out at the last layout, kept alive while one of them handles an event.
  std::vector<std::shared_ptr<LayoutObject>> shownRows() const;

  // For each measured row: its height, and the distances from the list's top to its top
  // and to its bottom.
  mutable std::vector<int> widths;
  mutable std::vector<int> heights;
  mutable std::vector<int> offsets;
  mutable std::vector<int> bottoms;
  mutable int widest = 0;
  mutable std::size_t stretchable = 0;  // how many rows stretch across
  std::size_t first = 0;
  std::size_t last = 0;
};
