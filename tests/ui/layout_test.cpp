// Laying out nested containers, hit testing, hover tracking and scrolling; the long list
// whose rows are laid out, drawn and given events only while in view.
#include <functional>
#include <memory>

#include "ui/row_list.h"
#include "ui/scroll_container.h"
#include "ui/simple_widgets.h"
#include "ui/single_axis_layout_container.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text.h"
#include "ui_test_support.h"

namespace {

struct Rect {
  int x, y, width, height;
  bool operator==(Rect const&) const = default;
};
std::ostream& operator<<(std::ostream& out, Rect const& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
Rect rectOf(LayoutObject const& o) { return {o.x, o.y, o.width, o.height}; }

std::shared_ptr<Widget11Spacer> spacer(int width, int height) {
  auto s = std::make_shared<Widget11Spacer>();
  s->spacerWidth = width;
  s->spacerHeight = height;
  return s;
}

using Container = SingleAxisLayoutContainer;

TEST(Layout, NestedContainersPlaceEveryChild) {
  auto top = spacer(100, 20);
  auto wide = spacer(30, 10);
  auto tall = spacer(40, 15);
  auto row = std::make_shared<Container>(Container::Horizontal);
  row->add(wide, true, false);
  row->add(tall, false, true);
  auto column = std::make_shared<Container>(Container::Vertical);
  column->add(top, false, true);
  column->add(row, true, true);

  EXPECT_EQ(row->getMinimumSize(), LayoutSize(80, 15));
  EXPECT_EQ(column->getMinimumSize(), LayoutSize(100, 45));
  EXPECT_TRUE(column->isStretchableX()) << "its row stretches sideways";
  EXPECT_TRUE(column->isStretchableY());
  EXPECT_FALSE(row->isStretchableY());

  column->setSize(100, 200, 300, 150);
  EXPECT_EQ(rectOf(*top), (Rect{100, 330, 300, 20})) << "filled across, at the top";
  EXPECT_EQ(rectOf(*row), (Rect{100, 200, 300, 120})) << "takes all the spare height";
  EXPECT_EQ(rectOf(*wide), (Rect{100, 200, 250, 10})) << "takes all the spare width, keeps its height";
  EXPECT_EQ(rectOf(*tall), (Rect{360, 200, 40, 120})) << "10 px after its neighbour, filled in height";
}

TEST(Layout, SpareLengthAndOverflow) {
  // Empty containers: the gap formula gives -10 along the axis.
  EXPECT_EQ(Container(Container::Vertical).getMinimumSize(), LayoutSize(0, -10));
  EXPECT_EQ(Container(Container::Horizontal).getMinimumSize(), LayoutSize(-10, 0));
  EXPECT_EQ(Container(7).getMinimumSize(), LayoutSize(0, 0));

  // Three stretch children share 11 spare px: 3 each, 2 left empty at the end.
  Container row(Container::Horizontal);
  std::vector<std::shared_ptr<Widget11Spacer>> parts = {spacer(10, 5), spacer(10, 5), spacer(10, 5)};
  for (auto const& p : parts) row.add(p, true, false);
  row.setSize(0, 0, 30 + 20 + 11, 5);
  EXPECT_EQ(rectOf(*parts[0]), (Rect{0, 0, 13, 5}));
  EXPECT_EQ(rectOf(*parts[1]), (Rect{23, 0, 13, 5}));
  EXPECT_EQ(rectOf(*parts[2]), (Rect{46, 0, 13, 5}));

  // 20 px too short and nothing stretches: every child keeps its height, the last overflows.
  Container column(Container::Vertical);
  auto first = spacer(10, 30);
  auto last = spacer(10, 30);
  column.add(first, false, false);
  column.add(last, false, false);
  column.setSize(0, 100, 10, 70 - 20);
  EXPECT_EQ(rectOf(*first), (Rect{0, 120, 10, 30}));
  EXPECT_EQ(rectOf(*last), (Rect{0, 80, 10, 30})) << "20 px below the container's bottom edge";
}

TEST(Layout, ExplicitMinimumRaisesTheWidgetsOwn) {
  auto s = spacer(10, 40);
  s->minimumWidth = 100;
  s->minimumHeight = 20;
  EXPECT_EQ(s->getMinimumSize(), LayoutSize(100, 40));
}

TEST(Layout, ClicksReachTheWidgetUnderThePointerEdgesIncluded) {
  auto left = std::make_shared<Widget11Button>();
  auto right = std::make_shared<Widget11Button>();
  int leftClicks = 0;
  int rightClicks = 0;
  left->onClick = [&] { ++leftClicks; };
  right->onClick = [&] { ++rightClicks; };
  left->minimumWidth = right->minimumWidth = 50;
  auto row = std::make_shared<Container>(Container::Horizontal);
  row->add(left, false, false);
  row->add(right, false, false);
  auto column = std::make_shared<Container>(Container::Vertical);
  column->add(row, false, false);
  column->setSize(0, 0, 110, 18);  // left: x 0..50, right: x 60..110, y 0..18

  struct Case {
    int px, py;
    Widget11Button* expected;
  };
  for (Case c : std::vector<Case>{{50, 18, left.get()},     // right and top edges are inside
                                  {0, 9, nullptr},          // the left edge is outside
                                  {25, 0, nullptr},         // so is the bottom edge
                                  {55, 9, nullptr},         // the gap between them
                                  {61, 1, right.get()}}) {
    EXPECT_EQ(column->mouseClick(c.px, c.py, 1).get(), c.expected) << c.px << ", " << c.py;
    column->mouseClick(c.px, c.py, 3);
  }
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 1);
}

TEST(Layout, HoverMovesFromOneButtonToTheNextInOneReport) {
  auto first = std::make_shared<Widget11Button>();
  auto second = std::make_shared<Widget11Button>();
  first->minimumWidth = second->minimumWidth = 50;
  Container row(Container::Horizontal);
  row.add(first, false, false);
  row.add(second, false, false);
  row.setSize(0, 0, 110, 18);

  row.handleCursor(20, 5, true);
  EXPECT_TRUE(first->hovered);
  EXPECT_FALSE(second->hovered);
  row.handleCursor(80, 5, true);
  EXPECT_FALSE(first->hovered);
  EXPECT_TRUE(second->hovered);
  row.handleCursor(300, 5, false);
  EXPECT_FALSE(second->hovered) << "leaving the container unhovers everything";
  EXPECT_TRUE(row.hovered.empty());
}

class Scrolling : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    content = std::make_shared<Container>(Container::Vertical);
    for (int i = 0; i < 10; ++i) content->add(spacer(50, 20), false, false);  // 290 px high
    scroll = std::make_shared<ScrollContainer>();
    scroll->child = content;
    scroll->setSize(0, 0, 100, 100);
  }
  std::shared_ptr<Container> content;
  std::shared_ptr<ScrollContainer> scroll;
};

TEST_F(Scrolling, WheelMovesWithinTheContent) {
  EXPECT_TRUE(scroll->scrollbarVisible);
  EXPECT_EQ(content->width, 90) << "the scrollbar takes 10 px";
  EXPECT_EQ(content->height, 100);
  EXPECT_TRUE(scroll->mouseWheel(5, 5, 0, 3));
  EXPECT_EQ(scroll->scrollOffset, 0) << "never below 0";
  scroll->mouseWheel(5, 5, 0, -3);
  EXPECT_EQ(scroll->scrollOffset, 24);
  for (int i = 0; i < 20; ++i) scroll->mouseWheel(5, 5, 0, -3);
  EXPECT_EQ(scroll->scrollOffset, 190) << "never past content height - visible height";
}

TEST_F(Scrolling, ScrollbarColumnJumpsAndLayoutClamps) {
  scroll->mouseClick(95, 100, 1);
  EXPECT_EQ(scroll->scrollOffset, 0) << "the top of the column shows the start";
  scroll->mouseClick(95, 0, 2);
  EXPECT_EQ(scroll->scrollOffset, 190) << "the bottom shows the end";
  scroll->setSize(0, 0, 100, 250);
  EXPECT_EQ(scroll->scrollOffset, 40) << "a taller view needs less scrolling";
}

TEST_F(Scrolling, ContentThatFitsHasNoScrollbar) {
  auto small = std::make_shared<ScrollContainer>();
  small->child = spacer(40, 20);
  EXPECT_EQ(small->getMinimumSize(), LayoutSize(50, 32));
  small->minVisibleHeight = 200;
  EXPECT_EQ(small->getMinimumSize(), LayoutSize(50, 200));
  small->setSize(0, 0, 80, 60);
  EXPECT_FALSE(small->scrollbarVisible);
  EXPECT_EQ(small->child->width, 80);
}

TEST_F(Scrolling, ClicksReachTheScrolledContent) {
  auto button = std::make_shared<Widget11Button>();
  button->minimumWidth = 50;
  content->children.back() = button;  // the last row, at y -190..-172 before scrolling
  scroll->setSize(0, 0, 100, 100);
  EXPECT_EQ(scroll->mouseClick(20, 5, 1), nullptr);
  scroll->mouseWheel(5, 5, 0, -100);
  EXPECT_EQ(scroll->mouseClick(20, 5, 1), button) << "scrolled up by 190 px";
}

TEST_F(Scrolling, DrawingClipsTheContentToTheView) {
  // A full-width bar 400 px high in a 100 px view at y 300..400: the content runs from
  // y 0 to 400 and only its top 100 px show.
  auto bar = std::make_shared<Widget11Progress>();
  bar->progress = 1.0f;
  bar->minimumHeight = 400;
  auto column = std::make_shared<Container>(Container::Vertical);
  column->add(bar, false, true);
  auto view = std::make_shared<ScrollContainer>();
  view->child = column;
  view->setSize(200, 300, 100, 100);
  ASSERT_EQ(bar->y, 0);
  host.drawWindows();  // a frame with no windows: cleared screen, window coordinates
  view->draw();
  const auto inside = host.pixel(250, 350);
  EXPECT_EQ(inside[2], 181) << "the bar's blue inside the view";
  EXPECT_FALSE(lit(host.pixel(250, 250))) << "the content below the view is clipped";
  EXPECT_TRUE(lit(host.pixel(296, 390))) << "the scrollbar thumb at the top of the right edge";
  EXPECT_FALSE(lit(host.pixel(296, 310))) << "no thumb at the bottom before scrolling";
}

// A list of thousands of rows as the custom commands window builds it: each row a line of
// text and a spacer, 12 px high, 22 px apart with the container's spacing.
class LongList : public UiTest {
 protected:
  static constexpr int kRows = 3000;
  static constexpr int kRowPitch = 12 + Container::kSpacing;
  void SetUp() override {
    UiTest::SetUp();
    rows = std::make_shared<Container>(Container::Vertical);
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_shared<Container>(Container::Horizontal);
      auto text = std::make_shared<Widget11Text>();
      text->setText("row " + std::to_string(i));
      row->add(text, true, false);
      row->add(spacer(20, 12), false, false);
      rows->add(row, false, true);
    }
    view = std::make_shared<ScrollContainer>();
    view->child = rows;
    view->setSize(0, 0, 300, 100);
  }
  // The row texts one draw of the view gives, in order.
  std::vector<std::string> drawnRows() {
    host.drawWindows();  // a frame with no windows: window coordinates
    host.graphics().strings.clear();
    view->draw();
    std::vector<std::string> drawn;
    for (auto const& s : host.graphics().strings) drawn.push_back(s.text);
    return drawn;
  }
  static std::vector<std::string> rowNames(int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back("row " + std::to_string(i));
    return names;
  }
  Container& row(int i) { return static_cast<Container&>(*rows->children[static_cast<size_t>(i)]); }
  std::shared_ptr<Container> rows;
  std::shared_ptr<ScrollContainer> view;
};

TEST_F(LongList, DrawsOnlyTheRowsInView) {
  // 100 px show rows 0 to 4 (the fifth from 88 to 100 px down).
  EXPECT_EQ(drawnRows(), rowNames(0, 4));
  // 2,000 rows down: row 2000 begins at the top of the view.
  view->mouseWheel(5, 5, 0, -(2000 * kRowPitch) / 8);
  EXPECT_EQ(view->scrollOffset, 2000 * kRowPitch);
  EXPECT_EQ(drawnRows(), rowNames(2000, 2004));
  // 16 px further: the top row is gone, the next one shows at the bottom.
  view->mouseWheel(5, 5, 0, -2);
  EXPECT_EQ(drawnRows(), rowNames(2001, 2005));
  view->mouseWheel(5, 5, 0, -kRows * kRowPitch);
  EXPECT_EQ(drawnRows(), rowNames(kRows - 5, kRows - 1)) << "the end of the list";
}

TEST_F(LongList, RowsOutOfViewKeepTheirPlaceAndAreLaidOutInsideWhenTheyShow) {
  int const far = 1500;
  Rect const place{0, 100 - 12 - far * kRowPitch, 290, 12};
  EXPECT_EQ(rectOf(row(far)), place) << "its place, for hit tests";
  EXPECT_EQ(rectOf(*row(far).children[1]), (Rect{0, 0, 0, 0})) << "nothing inside laid out";
  EXPECT_EQ(rectOf(*row(0).children[1]), (Rect{270, 88, 20, 12})) << "a row in view is";
  view->mouseWheel(5, 5, 0, -(far * kRowPitch) / 8);
  EXPECT_EQ(rectOf(*row(far).children[1]), (Rect{270, place.y, 20, 12})) << "laid out once scrolled into view";
}

// A row as the custom-commands list has them: a button, a stretching text, a second button;
// every third row is taller (a text of two lines).
std::shared_ptr<Container> makeRow(int index) {
  auto row = std::make_shared<Container>(Container::Horizontal);
  auto remove = std::make_shared<Widget11Button>();
  remove->setLabel("-");
  remove->minimumWidth = 16;
  row->add(remove, false, false);
  auto text = std::make_shared<Widget11Text>();
  text->setText("row " + std::to_string(index) + (index % 3 == 0 ? "\nnote" : ""));
  row->add(text, true, false);
  auto edit = std::make_shared<Widget11Button>();
  edit->setLabel("Edit");
  edit->minimumWidth = 80;
  row->add(edit, false, false);
  return row;
}

class RowListTest : public UiTest {
 protected:
  static constexpr int kRows = 200;
  void SetUp() override {
    UiTest::SetUp();
    for (int i = 0; i < kRows; ++i) list->add(makeRow(i));
  }
  Widget11Button& button(std::size_t row, std::size_t which) {
    auto& container = static_cast<Container&>(*list->children[row]);
    return static_cast<Widget11Button&>(*container.children[which]);
  }
  std::shared_ptr<RowList> list = std::make_shared<RowList>();
};

// Each band shows the rows that meet it, placed where a vertical container of the same rows
// (each full width) would place them; the others are not laid out at all.
TEST_F(RowListTest, LaysOutJustTheRowsMeetingTheBandWhereAColumnWouldPlaceThem) {
  auto column = std::make_shared<Container>(Container::Vertical);
  for (int i = 0; i < kRows; ++i) column->add(makeRow(i), false, true);
  column->setSize(10, 500, 300, 200);
  EXPECT_EQ(list->getMinimumSize(), column->getMinimumSize());
  EXPECT_EQ(list->isStretchableX(), column->isStretchableX());

  struct Case {
    int bandBottom, bandTop;
    std::size_t first, last;
  };
  int const top = 700;
  auto const& row = [&](std::size_t index) -> LayoutObject const& { return *column->children[index]; };
  for (auto const& c : {
           Case{top - 1, top + 50, 0, 1},                    // the first row's top pixel only
           Case{top, top + 50, 0, 0},                        // above the list
           Case{row(0).y, top, 0, 1},                        // exactly the first row
           Case{row(0).y - 1, top, 0, 1},                    // and the gap below it
           Case{row(1).y + row(1).height - 1, top, 0, 2},    // and the next row's top pixel
           Case{row(150).y, row(150).y + 1, 150, 151},       // one pixel of a row far down
           Case{row(160).y - 5, row(150).y + 3, 150, 161},
           Case{row(kRows - 1).y - 100, row(kRows - 2).y - 1, kRows - 1, kRows},  // the gap and the last
           Case{row(kRows - 1).y - 100, row(kRows - 1).y, kRows, kRows},          // below the list
       }) {
    auto fresh = std::make_shared<RowList>();
    for (int i = 0; i < kRows; ++i) fresh->add(makeRow(i));
    fresh->setSizeShowing(10, 500, 300, 200, c.bandBottom, c.bandTop);
    EXPECT_EQ(fresh->firstShown(), c.first) << c.bandBottom << ".." << c.bandTop;
    EXPECT_EQ(fresh->lastShown(), c.last) << c.bandBottom << ".." << c.bandTop;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRows); ++i) {
      auto const& mine = static_cast<Container&>(*fresh->children[i]);
      auto const& theirs = static_cast<Container&>(*column->children[i]);
      bool const shown = i >= c.first && i < c.last;
      EXPECT_EQ(rectOf(mine), shown ? rectOf(theirs) : Rect{}) << "row " << i;
      EXPECT_EQ(rectOf(*mine.children[2]), shown ? rectOf(*theirs.children[2]) : Rect{}) << "row " << i;
    }
  }
}

// A row laid out while in view keeps its old place once out of view; after the list moved
// (the window was dragged), that old place may be where another row now shows. Clicks and
// the cursor go to the row in view, never to the stale one.
TEST_F(RowListTest, EventsReachOnlyTheRowsInViewNotAStalePlace) {
  // Rows 1 and 11 are alike in height; their tops lie `apart` pixels from each other.
  list->setSize(0, 0, 300, 100);
  int const apart = list->children[1]->y - list->children[11]->y;
  ASSERT_GT(apart, 100);

  list->setSizeShowing(0, 0, 300, 100, 0, 100);
  ASSERT_LE(list->firstShown(), 1u);
  Rect const old = rectOf(button(1, 0));
  int const px = old.x + old.width / 2;
  int const py = old.y + old.height / 2;
  list->handleCursor(px, py, true);
  EXPECT_TRUE(button(1, 0).hovered);

  // Moved up: row 11 shows where row 1 was; row 1, out of view, still has that place.
  list->setSizeShowing(0, apart, 300, 100, 0, 100);
  EXPECT_EQ(rectOf(button(11, 0)), old);
  EXPECT_EQ(rectOf(button(1, 0)), old);
  list->handleCursor(px, py, true);
  EXPECT_FALSE(button(1, 0).hovered) << "told the cursor left it";
  EXPECT_TRUE(button(11, 0).hovered);
  int clicked = -1;
  button(1, 0).onClick = [&] { clicked = 1; };
  button(11, 0).onClick = [&] { clicked = 11; };
  auto const hit = list->mouseClick(px, py, 1);
  list->mouseClick(px, py, 3);
  EXPECT_EQ(hit.get(), &button(11, 0));
  EXPECT_EQ(clicked, 11);
  list->handleCursor(px, py, false);
  EXPECT_FALSE(button(11, 0).hovered);
}

// Rows are measured when first laid out, never again: a frame costs what the rows in view
// cost, however long the list.
TEST_F(RowListTest, RowsAreMeasuredOnceNotEveryFrame) {
  // A row that counts how often it is measured.
  struct CountedRow : Widget11Spacer {
    LayoutSize getWidgetMinimumSize() const override {
      ++measured;
      return {40, 12};
    }
    mutable int measured = 0;
  };
  auto counted = std::make_shared<RowList>();
  std::vector<std::shared_ptr<CountedRow>> rows;
  for (int i = 0; i < 1000; ++i) counted->add(rows.emplace_back(std::make_shared<CountedRow>()));
  auto view = std::make_shared<ScrollContainer>();
  view->child = counted;
  for (int frame = 0; frame < 3; ++frame) {
    view->setSize(0, 0, 300, 100);
    view->mouseWheel(5, 5, 0, -50);
    view->draw();
  }
  for (auto const& row : rows) ASSERT_EQ(row->measured, 1);
  EXPECT_EQ(view->getMinimumSize(), LayoutSize(40 + ScrollContainer::kScrollbarWidth, 32));
  EXPECT_EQ(counted->getMinimumSize(), LayoutSize(40, 1000 * 12 + 999 * Container::kSpacing));

  // An empty list is nothing to show.
  auto empty = std::make_shared<RowList>();
  empty->setSizeShowing(0, 0, 100, 100, 0, 100);
  EXPECT_EQ(empty->getMinimumSize(), LayoutSize(0, 0));
  EXPECT_EQ(empty->firstShown(), empty->lastShown());
  EXPECT_EQ(empty->mouseClick(5, 5, 1), nullptr);
}

// A row put in another's place, or taken out, is measured anew with every row after it: the
// list then lays out as a column of the same rows would.
TEST_F(RowListTest, RowsPutInPlaceOrTakenOutAreMeasuredAnew) {
  auto wide = [] {
    auto row = makeRow(1);
    row->minimumWidth = 900;
    row->minimumHeight = 60;
    return row;
  };
  struct Case {
    char const* what;
    std::function<void(RowList&)> change;
    std::vector<int> rows;  // the column of makeRow(i); -1 the wide row
  };
  for (auto const& c : std::vector<Case>{
           {"a wide row in the middle", [&](RowList& l) { l.put(2, wide()); }, {0, 1, -1, 3, 4}},
           {"the wide row taken out", [&](RowList& l) { l.put(2, wide()); l.setSize(0, 0, 300, 100); l.erase(2); },
            {0, 1, 3, 4}},
           {"the first row taken out", [](RowList& l) { l.erase(0); }, {1, 2, 3, 4}},
           {"a row after the last", [&](RowList& l) { l.put(5, wide()); }, {0, 1, 2, 3, 4, -1}},
           {"out of range", [](RowList& l) { l.erase(9); }, {0, 1, 2, 3, 4}},
       }) {
    auto changed = std::make_shared<RowList>();
    for (int i = 0; i < 5; ++i) changed->add(makeRow(i));
    changed->setSize(0, 0, 300, 100);  // measured before the change
    c.change(*changed);
    auto column = std::make_shared<Container>(Container::Vertical);
    for (int i : c.rows) column->add(i < 0 ? wide() : makeRow(i), false, true);
    EXPECT_EQ(changed->getMinimumSize(), column->getMinimumSize()) << c.what;
    changed->setSize(0, 0, 300, 100);
    column->setSize(0, 0, 300, 100);
    ASSERT_EQ(changed->children.size(), column->children.size()) << c.what;
    for (std::size_t i = 0; i < column->children.size(); ++i)
      EXPECT_EQ(rectOf(*changed->children[i]), rectOf(*column->children[i])) << c.what << ", row " << i;
  }
}

}  // namespace
