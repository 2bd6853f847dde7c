// A widget tree in a host window: sizing and centring, drawing, clicks, keys and focus, and
// a window that closes itself.
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "ui/single_axis_layout_container.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text_field.h"
#include "sim/logging.h"
#include "ui/window11.h"
#include "ui_test_support.h"
#include "xplm/XPLMDefs.h"

namespace {

// Two text fields and a Close button, one below the other.
class FormWindow : public Window11<FormWindow> {
 public:
  // The column holds first, second and close, top to bottom; with stretchSideways the button sits
  // inside a horizontal row, which the resizing test shows raises the window's maximum width.
  explicit FormWindow(bool stretchSideways = false) {
    first->minimumWidth = 24;
    close->setLabel("Close");
    close->minimumWidth = 100;
    // Resetting self drops the window's own strong reference; for a window made by open() that is
    // the last one, so this click ends it.
    close->onClick = [this] { self.reset(); };
    auto column = std::make_shared<SingleAxisLayoutContainer>(SingleAxisLayoutContainer::Vertical);
    column->add(first, false, true);
    column->add(second, false, true);
    if (stretchSideways) {
      auto row = std::make_shared<SingleAxisLayoutContainer>(SingleAxisLayoutContainer::Horizontal);
      row->add(close, true, false);
      column->add(row, false, false);
    } else {
      column->add(close, false, false);
    }
    XPLMSetWindowTitle(window, "Form");
    // The tree is handed over only once it is complete.
    setTopLevelWidget(column);
  }
  // destroyed counts across all tests, so tests compare it with its value beforehand.
  ~FormWindow() override { ++destroyed; }

  std::shared_ptr<Widget11TextField> first = std::make_shared<Widget11TextField>();
  std::shared_ptr<Widget11TextField> second = std::make_shared<Widget11TextField>();
  std::shared_ptr<Widget11Button> close = std::make_shared<Widget11Button>();
  static inline int destroyed = 0;
};

// Opens a window the way the plug-in's openers do: it holds itself, the opener holds a
// weak reference.
template <class W, class... Args>
std::weak_ptr<W> open(Args&&... args) {
  auto window = std::make_shared<W>(std::forward<Args>(args)...);
  // The returned weak_ptr owns nothing, so without self the window would be destroyed when the
  // local pointer leaves scope.
  window->self = window;
  return window;
}

class Windows : public UiTest {
 protected:
  aerolocution::host::Window& record(XPLMWindowID id) { return *host.windowRegistry().get(id); }
};

TEST_F(Windows, OpensCentredAtItsTreesMinimumSize) {
  auto form = open<FormWindow>().lock();
  ASSERT_TRUE(form);
  // 100 x 78: two 20 px fields and an 18 px button with 10 px between them.
  auto const& w = record(form->window);
  EXPECT_EQ(w.title, "Form");
  // The window's centre comes to (960, 540), with 100 × 78 px placed around it.
  EXPECT_EQ(w.left, 910);
  EXPECT_EQ(w.right, 1010);
  EXPECT_EQ(w.top, 579);
  EXPECT_EQ(w.bottom, 501);
  EXPECT_EQ((std::array{w.min_width, w.max_width, w.min_height, w.max_height}), (std::array{100, 100, 78, 78}));
  EXPECT_EQ(w.params.decorateAsFloatingWindow, 1);
  EXPECT_EQ(w.params.layer, 1);
  // The first field's bottom is the window's top, 579, less its 20 px height.
  EXPECT_EQ(form->first->y, 559) << "the tree is laid out in the window at once";
  EXPECT_EQ(form->close->y, 501);
  // Each test drops self at its end so the window is destroyed while the host still exists.
  form->self.reset();
}

TEST_F(Windows, StretchableTreeGetsOpenResizingLimits) {
  auto form = open<FormWindow>(true).lock();
  auto const& w = record(form->window);
  // Minimum and maximum height stay 78; only the maximum width opens up.
  EXPECT_EQ((std::array{w.min_width, w.max_width, w.min_height, w.max_height}), (std::array{100, 1000000, 78, 78}));
  form->self.reset();
}

TEST_F(Windows, DrawingLaysTheTreeOutInTheCurrentGeometry) {
  auto form = open<FormWindow>().lock();
  XPLMSetWindowGeometry(form->window, 100, 300, 400, 200);  // moved and widened by the pilot
  // pixelAfterDraw draws, and that draw lays the tree out in the moved geometry.
  EXPECT_EQ(pixelAfterDraw(110, 230), (std::array<std::uint8_t, 4>{22, 120, 181, 255})) << "the button's face";
  // The new width is 400 − 100.
  EXPECT_EQ(form->first->width, 300) << "filled across the new width";
  EXPECT_EQ(pixelAfterDraw(350, 290), (std::array<std::uint8_t, 4>{71, 79, 89, 255})) << "an unfocused field";
  form->self.reset();
}

TEST_F(Windows, ClicksAndKeysReachTheFocusedField) {
  auto form = open<FormWindow>().lock();
  // keyPress reports false while no window holds keyboard focus.
  EXPECT_FALSE(host.keyPress('x', xplm_DownFlag, 'X')) << "no window has keyboard focus yet";

  // y 570 falls inside the first field, 559 to 579; the click is reported as handled.
  EXPECT_EQ(host.click(form->window, 950, 570), 1);
  EXPECT_TRUE(form->first->keyboardFocus);
  EXPECT_TRUE(host.windows().front().has_focus);
  host.typeKey('h', 'H');
  host.typeKey('i', 'I');
  EXPECT_EQ(form->first->text, "hi");

  host.typeKey('\t', 0x09);
  EXPECT_FALSE(form->first->keyboardFocus);
  EXPECT_TRUE(form->second->keyboardFocus);
  // The virtual key is the key's own, '1', while the character is '!'.
  host.typeKey('!', '1');
  EXPECT_EQ(form->second->text, "!");
  host.typeKey('\t', 0x09);
  EXPECT_TRUE(form->first->keyboardFocus) << "Tab wraps from the last field to the first";
  host.keyPress('\t', xplm_UpFlag, 0x09);
  EXPECT_TRUE(form->first->keyboardFocus) << "only the key-down moves focus";

  // The second field spans 529 to 549 and the button 501 to 519, so 525 lies in the gap.
  EXPECT_EQ(host.click(form->window, 950, 525), 0) << "empty space between the widgets";
  EXPECT_TRUE(form->first->keyboardFocus) << "leaves widget focus as it was";
  EXPECT_EQ(host.click(form->window, 950, 540), 1);
  EXPECT_TRUE(form->second->keyboardFocus);
  EXPECT_FALSE(form->first->keyboardFocus);

  // Taking the keyboard away from every window clears both fields' focus.
  XPLMTakeKeyboardFocus(nullptr);  // the simulator takes the keyboard
  EXPECT_FALSE(form->second->keyboardFocus);
  EXPECT_FALSE(form->first->keyboardFocus);
  form->self.reset();
}

TEST_F(Windows, HoverAndWheelAreDelivered) {
  auto form = open<FormWindow>().lock();
  // y 510 is inside the button, 501 to 519.
  host.cursorAt(form->window, 950, 510);
  EXPECT_TRUE(form->close->hovered);
  host.cursorAt(form->window, 950, 570);
  EXPECT_FALSE(form->close->hovered);
  // Returning 0 leaves the wheel event unhandled.
  EXPECT_EQ(host.mouseWheel(form->window, 950, 570, 0, 1), 0) << "nothing here scrolls";
  form->self.reset();
}

TEST_F(Windows, CloseButtonDestroysTheWindowAfterItsClick) {
  const int destroyedBefore = FormWindow::destroyed;
  std::weak_ptr<FormWindow> form = open<FormWindow>();
  const XPLMWindowID id = form.lock()->window;
  ASSERT_EQ(host.windows().size(), 1u);
  // Drawing first lays the tree out so the clicks land on the button.
  host.drawWindows();

  EXPECT_EQ(host.mouseClick(id, 950, 510, 1), 1);
  EXPECT_FALSE(form.expired()) << "pressed, not yet released";
  EXPECT_EQ(host.mouseClick(id, 950, 510, 3), 1);
  EXPECT_TRUE(form.expired());
  EXPECT_EQ(FormWindow::destroyed, destroyedBefore + 1);
  EXPECT_TRUE(host.windows().empty()) << "the host window went with it";
  // Drawing with no window left still has to run.
  host.drawWindows();
}

TEST_F(Windows, HiddenWindowStaysAlive) {
  std::weak_ptr<FormWindow> form = open<FormWindow>();
  XPLMSetWindowIsVisible(form.lock()->window, 0);
  host.drawWindows();
  // Hiding the window and drawing do not end it.
  ASSERT_FALSE(form.expired());
  XPLMSetWindowIsVisible(form.lock()->window, 1);
  EXPECT_TRUE(host.windows().front().visible);
  form.lock()->self.reset();
}

// A widget that fails at every event the host sends.
class FaultyWidget : public Widget11 {
 public:
  LayoutSize getWidgetMinimumSize() const override { return {100, 50}; }
  void draw() override { throw std::runtime_error("draw failed"); }
  bool mouseClick(int, int, int) override { throw std::runtime_error("click failed"); }
  int handleCursor(int, int, bool) override { throw std::runtime_error("cursor failed"); }
  bool mouseWheel(int, int, int, int) override { throw std::runtime_error("wheel failed"); }
  // This throws bad_alloc rather than runtime_error, which the window logs as out of memory.
  void keyPress(char, int, unsigned char) override { throw std::bad_alloc(); }
  // Accepting focus lets the typed key reach keyPress.
  bool acceptsKeyboardFocus() const override { return true; }
};

class FaultyWindow : public Window11<FaultyWindow> {
 public:
  FaultyWindow() { setTopLevelWidget(widget); }
  std::shared_ptr<FaultyWidget> widget = std::make_shared<FaultyWidget>();
};

TEST_F(Windows, EventsThatThrowAreLoggedAndReportedUnhandled) {
  // The prefix makes the logged lines match the text below; it is cleared at the end so later
  // tests log without it.
  xplog.buffer().prefix = "Aerolocution: ";
  std::weak_ptr<FaultyWindow> faulty = open<FaultyWindow>();
  const XPLMWindowID id = faulty.lock()->window;
  faulty.lock()->widget->keyboardFocus = true;
  XPLMTakeKeyboardFocus(id);
  // Only the log written from here on is searched.
  auto const from = host.log().size();

  host.drawWindows();
  // Each throwing event is reported as unhandled, 0.
  EXPECT_EQ(host.click(id, 960, 560), 0);
  EXPECT_EQ(host.cursorAt(id, 960, 560), 0);
  EXPECT_EQ(host.mouseWheel(id, 960, 560, 0, 1), 0);
  host.typeKey('x', 'X');

  std::string const log = host.log().substr(from);
  for (char const* line : {"Aerolocution: Error in a window: draw failed\n", "Aerolocution: Error in a window: click failed\n",
                           "Aerolocution: Error in a window: cursor failed\n",
                           "Aerolocution: Error in a window: wheel failed\n", "Aerolocution: Out of memory in a window\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line << " in:\n" << log;
  // No failure closes the window.
  ASSERT_FALSE(faulty.expired()) << "the window stays open";
  faulty.lock()->self.reset();
  xplog.buffer().prefix.clear();
}

}  // namespace
