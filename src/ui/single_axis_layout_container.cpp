/*
 * Lines children up along one axis. add keeps `children` and `flags` in step by index.
 * getMinimumSize sums the children's minimum lengths along the axis, plus the gaps, and takes the
 * largest across it. layOut gives each child its minimum plus, when stretched, an equal share of
 * the spare length. A vertical list can be given a visible band, so that only the children within
 * it get a full layout and a draw.
 */
#include "ui/single_axis_layout_container.h"

#include <algorithm>

void SingleAxisLayoutContainer::add(std::shared_ptr<LayoutObject> child, bool stretch, bool fill) {
  children.push_back(std::move(child));
  flags.emplace_back(stretch, fill);
}

LayoutSize SingleAxisLayoutContainer::getMinimumSize() const {
  if (orientation != Vertical && orientation != Horizontal) return {0, 0};
  const int n = static_cast<int>(children.size());
  // Three children 20, 30 and 40 px tall give 90 + 2 × 10 = 110 px along the axis.
  int along = kSpacing * (n - 1);
  int across = 0;
  for (auto const& child : children) {
    const LayoutSize size = child->getMinimumSize();
    along += orientation == Horizontal ? size.first : size.second;
    across = std::max(across, orientation == Horizontal ? size.second : size.first);
  }
  return orientation == Horizontal ? LayoutSize{along, across} : LayoutSize{across, along};
}

void SingleAxisLayoutContainer::setSize(int newX, int newY, int newWidth, int newHeight) {
  layOut(newX, newY, newWidth, newHeight, std::nullopt);
}

void SingleAxisLayoutContainer::setSizeShowing(int newX, int newY, int newWidth, int newHeight, int bandBottom,
                                               int bandTop) {
  // Only vertical lists use the band; any other orientation gets a full layout.
  if (orientation != Vertical) return setSize(newX, newY, newWidth, newHeight);
  layOut(newX, newY, newWidth, newHeight, Band{bandBottom, bandTop});
}

void SingleAxisLayoutContainer::layOut(int newX, int newY, int newWidth, int newHeight, std::optional<Band> band) {
  LayoutObject::setSize(newX, newY, newWidth, newHeight);
  // An orientation that is neither value places no children.
  if (orientation != Vertical && orientation != Horizontal) return;
  const int n = static_cast<int>(children.size());
  int stretchCount = 0;
  std::vector<LayoutSize> minimums;
  minimums.reserve(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    if (flags[i].first) ++stretchCount;
    minimums.push_back(children[i]->getMinimumSize());
  }
  if (orientation == Horizontal) {
    int spare = newWidth - kSpacing * (n - 1);
    for (auto const& m : minimums) spare -= m.first;
    int cx = newX;
    for (size_t i = 0; i < children.size(); ++i) {
      // Integer division: 25 spare px shared by 2 stretched children gives 12 each, and the
      // remaining pixel stays unused. stretchCount is only divided by when this child is
      // stretched, so it is at least 1 there.
      const int w = minimums[i].first + (flags[i].first ? spare / stretchCount : 0);
      const int h = flags[i].second ? newHeight : minimums[i].second;
      children[i]->setSize(cx, newY, w, h);
      cx += w + kSpacing;
    }
  } else {
    int spare = newHeight - kSpacing * (n - 1);
    for (auto const& m : minimums) spare -= m.second;
    // Vertical lists fill from the top down: in a 200 px column at y 0, a first child 50 px tall
    // is placed at y 150, and the next child's top is 140.
    int top = newY + newHeight;
    for (size_t i = 0; i < children.size(); ++i) {
      const int h = minimums[i].second + (flags[i].first ? spare / stretchCount : 0);
      const int w = flags[i].second ? newWidth : minimums[i].first;
      const int childY = top - h;
      LayoutObject& child = *children[i];
      if (!band)
        child.setSize(newX, childY, w, h);
      else if (childY < band->top && childY + h > band->bottom)
        child.setSizeShowing(newX, childY, w, h, band->bottom, band->top);
      else
        child.LayoutObject::setSize(newX, childY, w, h);  // its place, for hit tests; no inner layout
      top = childY - kSpacing;
    }
  }
}

void SingleAxisLayoutContainer::drawShowing(int bandBottom, int bandTop) {
  if (orientation != Vertical) return LayoutObject::drawShowing(bandBottom, bandTop);
  // Children for which meetsBand fails are skipped entirely.
  for (auto const& child : children)
    if (child->meetsBand(bandBottom, bandTop)) child->drawShowing(bandBottom, bandTop);
}

bool SingleAxisLayoutContainer::isStretchableX() const {
  // Along the axis, stretch flags decide; across it, any child that is itself stretchable decides.
  // The fill flags play no part.
  if (orientation == Horizontal) return std::any_of(flags.begin(), flags.end(), [](auto const& f) { return f.first; });
  if (orientation == Vertical)
    return std::any_of(children.begin(), children.end(), [](auto const& c) { return c->isStretchableX(); });
  return false;
}

bool SingleAxisLayoutContainer::isStretchableY() const {
  if (orientation == Vertical) return std::any_of(flags.begin(), flags.end(), [](auto const& f) { return f.first; });
  if (orientation == Horizontal)
    return std::any_of(children.begin(), children.end(), [](auto const& c) { return c->isStretchableY(); });
  return false;
}
