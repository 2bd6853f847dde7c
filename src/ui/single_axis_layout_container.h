// A container that lines its children up along one axis, 10 px apart, sharing the spare
// length among the children added with `stretch`.
#pragma once
#include <memory>
#include <optional>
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
  // A vertical list lays out and draws only the children that meet the band: a list of
  // thousands of rows costs a frame what its rows in view cost.
  void setSizeShowing(int newX, int newY, int newWidth, int newHeight, int bandBottom, int bandTop) override;
  void drawShowing(int bandBottom, int bandTop) override;
  LayoutSize getMinimumSize() const override;
  bool isStretchableX() const override;
  bool isStretchableY() const override;

  static constexpr int kSpacing = 10;

 private:
  struct Band {
    int bottom, top;
  };
  // Lays the children out; with a band, a child outside it gets only its place.
  void layOut(int newX, int newY, int newWidth, int newHeight, std::optional<Band> band);
};
