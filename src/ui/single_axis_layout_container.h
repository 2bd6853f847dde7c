// A container that lines its children up along one axis, 10 px apart, sharing the spare
// length among the children added with `stretch`.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "ui/widget_container.h"

class SingleAxisLayoutContainer : public WidgetsContainer {
 public:
  enum Orientation : int { Vertical = 0, Horizontal = 1 };

  explicit SingleAxisLayoutContainer(int orientation) : orientation(orientation) {}

  int orientation;
  // (stretch, fill) for each child, in the order of `children`.
  std::vector<std::pair<bool, bool>> flags;

  // stretch: takes an equal share of the spare length along the axis; fill: takes the
  // container's full size across it. Laid out at the next setSize.
  void add(std::shared_ptr<LayoutObject> child, bool stretch, bool fill);

  void setSize(int newX, int newY, int newWidth, int newHeight) override;
  LayoutSize getMinimumSize() const override;
  bool isStretchableX() const override;
  bool isStretchableY() const override;

  static constexpr int kSpacing = 10;
};
