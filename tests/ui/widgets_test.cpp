// The leaf widgets: text lines, buttons, the text field's editing and clipboard, and what
// they draw.
#include <memory>

#include "host/graphics_recorder.h"
#include "platform/clipboard.h"
#include "ui/simple_widgets.h"
#include "ui/widget11_button.h"
#include "ui/widget11_image.h"
#include "ui/widget11_text.h"
#include "ui/widget11_text_field.h"
#include "ui_test_support.h"
#include "xplm/XPLMDefs.h"

namespace {


// Checks the leaf widgets against a headless host. Each test builds a widget, sizes it with
// setSize, drives it through keyPress or mouseClick, then draws it and inspects either the strings
// the host's graphics recorder captured or pixels read back. Widgets drains the recorder before
// and after a draw, so a test sees only that draw's strings. Pixel checks call drawWindows before
// the widget's own draw. TextField adds key helpers that always set the down flag, counts onChange
// calls, and writes text and selection directly before recomputeCursor, so each editing case
// starts from a known state.
class Widgets : public UiTest {
 protected:
  // The strings drawn since the last call.
  std::vector<aerolocution::host::DrawnString> takeStrings() {
    // The strings are copied out rather than moved so the recorder's list can then be cleared; the
    // clear is what makes the next call return only later strings.
    std::vector<aerolocution::host::DrawnString> out(host.graphics().strings.begin(), host.graphics().strings.end());
    host.graphics().strings.clear();
    return out;
  }
};

TEST_F(Widgets, TextIsCutAtNewlinesAndDrawnUpFromTheBottom) {
  Widget11Text text;
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // A trailing newline adds no empty line ("word\n" gives one line), but each newline before other
  // text does ("\n\n" gives two empty lines), and the empty text gives none.
  for (auto const& c : std::vector<Case>{{"", {}},
                                         {"one\ntwo", {"one", "two"}},
                                         {"word\n", {"word"}},
                                         {"\n\n", {"", ""}},
                                         {"a\n\nbc", {"a", "", "bc"}}}) {
    text.setText(c.text);
    EXPECT_EQ(text.lines, c.lines) << c.text;
  }
  text.setText("");
  // Even with no lines the minimum height is one 12 px line.
  EXPECT_EQ(text.getWidgetMinimumSize(), LayoutSize(0, 12));

  text.setText("first\nthe widest\nlast");
  // The width comes from the widest line, "the widest" at 10 characters; the height is 3 lines of
  // 12 px, so 36.
  EXPECT_EQ(text.getWidgetMinimumSize(), LayoutSize(10 * kCharWidth, 36));
  text.setSize(40, 100, 200, 36);
  takeStrings();
  text.draw();
  const auto drawn = takeStrings();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "first");
  // Lines step down 12 px from the top: the bottom edge 100 plus 4 gives the last baseline 104,
  // and 104 + 2 × 12 = 128 for the first.
  EXPECT_EQ(drawn[0].y, 128);
  EXPECT_EQ(drawn[2].text, "last");
  EXPECT_EQ(drawn[2].y, 104) << "the last baseline 4 px above the bottom edge";
  EXPECT_EQ(drawn[2].x, 40);
  EXPECT_EQ(drawn[2].font, 18);
}

TEST_F(Widgets, ButtonFiresOnReleaseOverItOnly) {
  Widget11Button button;
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  // In these calls the third argument 1 arms the button, 2 is a drag and 3 a release, as the
  // checks below show.
  EXPECT_TRUE(button.mouseClick(0, 0, 1));
  EXPECT_TRUE(button.pressed);
  EXPECT_TRUE(button.mouseClick(0, 0, 2));
  EXPECT_EQ(clicks, 0) << "a drag does nothing";
  button.mouseClick(0, 0, 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.pressed);
  // pressed was cleared by the previous release, so this one has nothing armed to fire.
  button.mouseClick(0, 0, 3);
  EXPECT_EQ(clicks, 1) << "a release without a press";

  button.enabled = false;
  button.mouseClick(0, 0, 1);
  EXPECT_TRUE(button.pressed) << "a disabled button still arms";
  button.mouseClick(0, 0, 3);
  EXPECT_EQ(clicks, 1) << "but does not fire";

  Widget11Button silent;
  silent.mouseClick(0, 0, 1);
  EXPECT_TRUE(silent.mouseClick(0, 0, 3)) << "no action set: nothing to call";
}

TEST_F(Widgets, ButtonCentresItsLabelAndTakesItsStylesPaddings) {
  Widget11Button button;
  button.setLabel("Close");  // 35 px
  // At width 0 the left padding is (0 − 35) / 2 = −17.5, truncated to −17.
  EXPECT_EQ(button.paddingLeft, -17) << "labelled before its first layout: width 0";
  button.setSize(10, 20, 100, 18);
  // With width 100 the spare 65 px is split 32 on the left and 33 on the right; label and paddings
  // add up to 100.
  EXPECT_EQ(button.paddingLeft, 32);
  EXPECT_EQ(button.paddingRight, 33);
  EXPECT_EQ(button.getWidgetMinimumSize(), LayoutSize(100, 18));
  // style is a plain field, so recomputeGeometry is called to derive the paddings from it.
  button.style = 2;
  button.recomputeGeometry();
  EXPECT_EQ(button.paddingTop, 4);
  EXPECT_EQ(button.paddingBottom, 8);
  EXPECT_EQ(button.getWidgetMinimumSize().second, 24);

  takeStrings();
  button.draw();
  const auto drawn = takeStrings();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "Close");
  // x is the left edge plus the left padding, 10 + 32; y is the bottom edge plus the bottom
  // padding, 20 + 8.
  EXPECT_EQ(drawn[0].x, 42);
  EXPECT_EQ(drawn[0].y, 28);
}

TEST_F(Widgets, ButtonFacesFollowStyleAndState) {
  Widget11Button button;
  button.style = 2;
  button.setLabel("");
  button.setSize(100, 100, 100, 24);
  // Windows are drawn first so the button is drawn over the host's window pass.
  host.drawWindows();
  button.draw();
  EXPECT_EQ(host.pixel(100, 112), (std::array<std::uint8_t, 4>{29, 160, 242, 255})) << "the 2 px border";
  EXPECT_EQ(host.pixel(150, 112), (std::array<std::uint8_t, 4>{22, 120, 181, 255})) << "the normal face inside";

  button.hovered = true;
  button.draw();
  EXPECT_EQ(host.pixel(150, 112)[2], 242) << "hovered face";
  button.enabled = false;
  // Windows are redrawn so the border pixel left by the earlier draw cannot pass for the disabled
  // button's own.
  host.drawWindows();
  button.draw();
  EXPECT_EQ(host.pixel(100, 112), (std::array<std::uint8_t, 4>{113, 127, 128, 255}))
      << "a disabled button has no border";
}

class TextField : public Widgets {
 protected:
  void SetUp() override {
    Widgets::SetUp();
    field.onChange = [this] { ++changes; };
  }
  // Every helper call is a key-down; extra flags such as Shift or Control are added to it.
  void key(char key, unsigned char virtualKey, int flags = 0) { field.keyPress(key, flags | xplm_DownFlag, virtualKey); }
  void type(std::string const& text) {
    // A lower-case letter's virtual key is its upper-case code (c − 32); other characters pass
    // unchanged.
    for (char c : text) key(c, static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c));
  }
  void setText(std::string const& text, size_t start, size_t end) {
    field.text = text;
    field.selectionStart = start;
    field.selectionEnd = end;
    // After writing text and selection directly, recomputeCursor refreshes the cursor from them.
    field.recomputeCursor();
  }
  std::pair<size_t, size_t> selection() const { return {field.selectionStart, field.selectionEnd}; }

  Widget11TextField field;
  int changes = 0;
};

TEST_F(TextField, TypingInsertsAtTheCursor) {
  type("hello");
  EXPECT_EQ(field.text, "hello");
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{5, 5}));
  // The cursor's x offset is its character index times the character width.
  EXPECT_EQ(field.selectionStartX, 5.0f * kCharWidth);
  // Each typed character reports one change.
  EXPECT_EQ(changes, 5);
  field.keyPress('x', xplm_UpFlag, 'X');
  EXPECT_EQ(field.text, "hello") << "releases do nothing";
  key('a', 0x41);
  EXPECT_EQ(field.text, "helloa") << "A without Control inserts the character the host reports";
}

TEST_F(TextField, EditingKeys) {
  setText("abcde", 2, 2);
  key(0, 0x2E);
  // Delete leaves only the text before the cursor, here at 2.
  EXPECT_EQ(field.text, "ab") << "Delete erases the rest of the text";
  setText("abcde", 0, 0);
  key(0, 0x08);
  EXPECT_EQ(field.text, "abcde");
  // The count includes Delete's change and this Backspace's.
  EXPECT_EQ(changes, 2) << "Backspace at 0 changes nothing but still reports a change";
  setText("abcde", 3, 3);
  key(0, 0x08);
  EXPECT_EQ(field.text, "abde");
  // Backspace at 3 removes "c" and moves the cursor back to 2.
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{2, 2}));

  setText("abcde", 3, 3);
  key(0, 0x25, xplm_ShiftFlag);
  key(0, 0x25, xplm_ShiftFlag);
  // Each Shift+Left moves the start one left, 3 to 2 to 1, keeping the end at 3.
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{1, 3})) << "Shift+Left extends at the start";
  key(0, 0x25);
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{0, 0}));
  key(0, 0x27, xplm_ShiftFlag);
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{0, 1}));
  key(0, 0x28);
  // The key 0x28 puts the cursor at the end of the five characters.
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{5, 5}));
  key(0, 0x26, xplm_ShiftFlag);
  // With Shift, 0x26 selects from the start back to the cursor at 5.
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{0, 5}));
  key('z', 'Z');
  EXPECT_EQ(field.text, "z") << "typing replaces the selection";

  int enters = 0;
  field.onEnter = [&] { ++enters; };
  // Return is sent as a release, yet onEnter still runs.
  field.keyPress('\r', xplm_UpFlag, 0x0D);
  field.keyPress(0, 0, 0xBB);
  EXPECT_EQ(enters, 2) << "Return and Enter report on every event";
  // Neither key changes the text.
  EXPECT_EQ(field.text, "z");
}

TEST_F(TextField, ClipboardCutCopyPaste) {
  // The clipboard is set to a known value so an unchanged clipboard can be told apart.
  setClipboard("untouched");
  setText("hello world", 3, 3);
  key('x', 0x58, xplm_ControlFlag);
  EXPECT_EQ(getClipboard(), "untouched") << "cutting nothing leaves the clipboard";
  EXPECT_EQ(field.text, "hello world");

  key('a', 0x41, xplm_ControlFlag);
  // Control+A selects all eleven characters.
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{0, 11}));
  setText("hello world", 6, 11);
  key('c', 0x43, xplm_ControlFlag);
  EXPECT_EQ(getClipboard(), "world");
  EXPECT_EQ(field.text, "hello world");
  setText("hello world", 0, 5);
  key('v', 0x56, xplm_ControlFlag);
  EXPECT_EQ(field.text, "world world") << "pasting replaces the selection";
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{5, 5})) << "and leaves the cursor after it";
  setText("hello world", 5, 11);
  key('x', 0x58, xplm_ControlFlag);
  EXPECT_EQ(field.text, "hello");
  // The cut takes characters 5 to 11, including the space.
  EXPECT_EQ(getClipboard(), " world");
}

TEST_F(TextField, ClicksPlaceTheCursorAndDragsSelect) {
  setText("abcdef", 0, 0);
  // The field's left edge is at x 100, its text starting 2 px further in.
  field.setSize(100, 50, 200, 20);
  // Character i starts 102 + 7 i px from the widget's left edge (2 px inset).
  field.mouseClick(102 + 3 * kCharWidth + 1, 55, 1);
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{3, 3}));
  // The drag lands 3 px into character 1, nearer its start than character 2's, so the selection
  // runs from 1 to the anchor at 3.
  field.mouseClick(102 + 1 * kCharWidth + 3, 55, 2);  // nearer to character 1 than to 2
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{1, 3}));
  // A release far right of the text puts the cursor at the end, 6, while the anchor stays at 3.
  field.mouseClick(400, 55, 3);
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{3, 6}));
}

TEST_F(TextField, TextShortenedByItsOwnerKeepsTheSelectionInside) {
  setText("abcdef", 4, 6);
  field.text = "ab";
  field.recomputeCursor();
  // recomputeCursor pulls both ends back to the new length, 2.
  EXPECT_EQ(selection(), (std::pair<size_t, size_t>{2, 2}));
  field.text = "";
  // The text was emptied without recomputeCursor while the selection is still (2, 2), and typing
  // still inserts.
  key('q', 'Q');
  EXPECT_EQ(field.text, "q");
}

TEST_F(TextField, DrawsItsBoxCursorAndText) {
  setText("abc", 1, 1);
  field.setSize(100, 50, 200, 40);
  field.keyboardFocus = true;
  host.drawWindows();
  takeStrings();
  field.draw();
  const auto drawn = takeStrings();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, "|");
  // The cursor mark is drawn at the left edge plus one character for position 1, plus 5 px.
  EXPECT_EQ(drawn[0].x, 100 + kCharWidth + 5);
  EXPECT_EQ(drawn[1].text, "abc");
  // The text baseline is 7 px above the field's bottom edge, 50.
  EXPECT_EQ(drawn[1].y, 57);
  EXPECT_EQ(host.pixel(250, 60), (std::array<std::uint8_t, 4>{255, 255, 255, 255})) << "a focused field is white";
  // The box ends at 50 + 20 = 70 although the layout gave 40, so y 80 is outside it.
  EXPECT_FALSE(lit(host.pixel(250, 80))) << "the box is 20 px high whatever the layout gave";
}

TEST_F(Widgets, SmallWidgetsDraw) {
  Widget11Progress progress;
  progress.progress = 0.25f;
  progress.setSize(100, 100, 200, 10);
  Widget11HorizontalBar bar;
  bar.setSize(100, 200, 200, 1);
  host.drawWindows();
  progress.draw();
  bar.draw();
  // A quarter of 200 px fills up to x 150, so x 120 is in the filled part and x 200 in the empty
  // part.
  EXPECT_EQ(host.pixel(120, 105), (std::array<std::uint8_t, 4>{22, 120, 181, 255}));
  EXPECT_EQ(host.pixel(200, 105), (std::array<std::uint8_t, 4>{20, 28, 38, 255}));
  // The 1 px line lies on the boundary between two pixel rows: either may take it.
  const std::array<std::uint8_t, 4> line{96, 100, 107, 255};
  EXPECT_TRUE(host.pixel(200, 200) == line || host.pixel(200, 199) == line);
  // Two rows above the line nothing is drawn.
  EXPECT_FALSE(lit(host.pixel(200, 202)));
}

TEST_F(Widgets, ImageLoadsAndDrawsAtItsOwnSize) {
  Widget11Image image;
  ASSERT_TRUE(image.load(kDataDir / "about_dialog.png")) << host.log();
  EXPECT_EQ(image.getWidgetMinimumSize(), LayoutSize(400, 200));
  // Given 10 × 10, the picture is still drawn from (300, 300) to (700, 500).
  image.setSize(300, 300, 10, 10);
  host.drawWindows();
  image.draw();
  EXPECT_TRUE(lit(host.pixel(500, 400))) << "drawn over 400 x 200 px whatever the layout gave";
  // The About picture's rule under its title runs 80 px below its top edge.
  EXPECT_EQ(host.pixel(350, 419), host.pixel(370, 419)) << "the rule under the title, 80 px below the top";
  // Row 380 is 80 px above the bottom edge, where the rule would lie if the picture were upside
  // down.
  EXPECT_NE(host.pixel(350, 419), host.pixel(350, 380)) << "not 80 px above the bottom: the picture is upright";
  EXPECT_NE(host.pixel(350, 419), host.pixel(350, 422));

  Widget11Image missing;
  EXPECT_FALSE(missing.load(kDataDir / "no_such_picture.png"));
  // The failure is logged with the full path in quotes.
  EXPECT_NE(host.log().find("Aerolocution couldn't load texture file \"" + (kDataDir / "no_such_picture.png").string() +
                            "\"\n"),
            std::string::npos)
      << host.log();
}

}  // namespace
