/*
 * Keeps per-row measures in parallel vectors that measure fills lazily from the first unmeasured
 * row; put and erase drop the measures from the changed index on, since each later offset depends
 * on them. setSizeShowing binary-searches those measures for the rows meeting the band, lays out
 * only them and records them as [first, last), which drawing and each event handler walk. After
 * put or erase that range is empty until the next layout.
 */
#include "ui/row_list.h"

#include <algorithm>
#include <limits>

#include "ui/single_axis_layout_container.h"

namespace {
constexpr int kSpacing = SingleAxisLayoutContainer::kSpacing;
}

// Any index at or past the count appends.
void RowList::put(std::size_t index, std::shared_ptr<LayoutObject> row) {
  if (index >= children.size()) {
    children.push_back(std::move(row));
    return;
  }
  forgetFrom(index);
  children[index] = std::move(row);
}

void RowList::erase(std::size_t index) {
  if (index >= children.size()) return;
  forgetFrom(index);
  // The rows after it shift up one, which is why their measures were dropped first.
  children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
}

void RowList::forgetFrom(std::size_t index) {
  if (index >= widths.size()) return;
  widths.resize(index);
  heights.resize(index);
  offsets.resize(index);
  bottoms.resize(index);
  // Only the rows before `index` still count toward the widest row and the stretchable count.
  widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  stretchable = static_cast<std::size_t>(
      std::count_if(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(index),
                    [](auto const& row) { return row->isStretchableX(); }));
  first = last = 0;
}

void RowList::measure() const {
  for (std::size_t index = heights.size(); index < children.size(); ++index) {
    auto const& row = *children[index];
    auto const [rowWidth, rowHeight] = row.getMinimumSize();
    // E.g. heights 20 and 30 give offsets 0 and 30 and bottoms 20 and 60.
    offsets.push_back(index == 0 ? 0 : bottoms.back() + kSpacing);
    widths.push_back(rowWidth);
    heights.push_back(rowHeight);
    bottoms.push_back(offsets.back() + rowHeight);
    widest = std::max(widest, rowWidth);
    if (row.isStretchableX()) ++stretchable;
  }
}

LayoutSize RowList::getMinimumSize() const {
  measure();
  int const total = bottoms.empty() ? 0 : bottoms.back();
  return {std::max(widest, minimumWidth), std::max(total, minimumHeight)};
}

bool RowList::isStretchableX() const {
  measure();
  return stretchable > 0;
}

void RowList::setSize(int newX, int newY, int newWidth, int newHeight) {
  // An open band lays out every row.
  setSizeShowing(newX, newY, newWidth, newHeight, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void RowList::setSizeShowing(int newX, int newY, int newWidth, int newHeight, int bandBottom, int bandTop) {
  LayoutObject::setSize(newX, newY, newWidth, newHeight);
  measure();
  // Distances below the list's top, in 64 bits: an open band reaches past int's range.
  long long const top = static_cast<long long>(newY) + newHeight;
  long long const fromTop = top - bandTop;
  long long const toBottom = top - bandBottom;
  // The first row whose bottom lies below the band's top, and the first wholly below it.
  first = static_cast<std::size_t>(std::upper_bound(bottoms.begin(), bottoms.end(), fromTop) - bottoms.begin());
  last = static_cast<std::size_t>(
      std::lower_bound(offsets.begin() + static_cast<std::ptrdiff_t>(first), offsets.end(), toBottom) -
      offsets.begin());
  for (std::size_t index = first; index < last; ++index) {
    // The row's bottom edge: the list's top less the row's offset and height.
    int const rowY = static_cast<int>(top - offsets[index] - heights[index]);
    children[index]->setSizeShowing(newX, rowY, newWidth, heights[index], bandBottom, bandTop);
  }
}

std::vector<std::shared_ptr<LayoutObject>> RowList::shownRows() const {
  return {children.begin() + static_cast<std::ptrdiff_t>(first), children.begin() + static_cast<std::ptrdiff_t>(last)};
}

void RowList::draw() {
  for (std::size_t index = first; index < last; ++index) children[index]->draw();
}

void RowList::drawShowing(int bandBottom, int bandTop) {
  for (std::size_t index = first; index < last; ++index) children[index]->drawShowing(bandBottom, bandTop);
}

std::shared_ptr<Widget11> RowList::mouseClick(int px, int py, int status) {
  for (auto const& row : shownRows()) {
    if (!row->contains(px, py)) continue;
    // The first row in view that contains the point and yields a widget takes the click.
    if (auto hit = dispatchMouseClick(row, px, py, status)) return hit;
  }
  return nullptr;
}

bool RowList::mouseWheel(int px, int py, int wheel, int clicks) {
  for (auto const& row : shownRows())
    if (row->contains(px, py) && row->mouseWheel(px, py, wheel, clicks)) return true;
  return false;
}

int RowList::handleCursor(int px, int py, bool inside) {
  // The rows in view, and those the cursor was in before, which are told it left them.
  int result = 0;
  auto const shown = shownRows();
  auto left = hovered;
  hovered.clear();
  for (auto const& row : shown) {
    bool const in = inside && row->contains(px, py);
    bool const was = left.erase(row) > 0;
    if (in) {
      int const status = row->handleCursor(px, py, true);
      // Only a row the cursor has just entered sets the returned status.
      if (!was) result = status;
      hovered.insert(row);
    } else if (was) {
      row->handleCursor(px, py, false);
    }
  }
  // What remains was hovered before but is no longer among the rows in view.
  for (auto const& row : left) row->handleCursor(px, py, false);
  return result;
}
