// Published datarefs: registration, reads through the getter, writes through the setter,
// and the byte-range reads of text datarefs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/headless_host.h"
#include "sim/dataref_provider.h"

namespace {

using aerolocution::host::HeadlessHost;

// Checks that a bool provider is published as an int dataref and a float provider as a float one,
// that reads go through the getter each time, and that only a provider given a setter accepts
// writes.
TEST(DatarefProvider, ReadsAskTheGetterAndWritesReachOnlyASetter) {
  HeadlessHost host;
  bool flag = true;
  float level = 0.5f;
  {
    DatarefProvider<bool> writable("test/flag", [&] { return flag; }, [&](bool value) { flag = value; });
    DatarefProvider<float> readOnly("test/level", [&] { return level; });
    EXPECT_EQ(host.datarefTypes("test/flag"), xplmType_Int);
    EXPECT_EQ(host.datarefTypes("test/level"), xplmType_Float);

    EXPECT_EQ(host.readInt("test/flag"), 1);
    // Any nonzero int written is taken as true, so 5 leaves flag true.
    host.writeInt("test/flag", 5);
    EXPECT_TRUE(flag);
    host.writeInt("test/flag", 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(host.readInt("test/flag"), 0);

    level = 0.75f;
    EXPECT_EQ(host.readFloat("test/level"), 0.75f);
    // This provider has no setter, so the write is dropped and level keeps 0.75.
    host.writeFloat("test/level", 0.1f);
    EXPECT_EQ(level, 0.75f);
  }
  // Unregistered with their providers.
  EXPECT_EQ(host.datarefTypes("test/flag"), 0);
  EXPECT_EQ(host.datarefTypes("test/level"), 0);
}

TEST(DatarefProvider, TextReadsCopyTheAskedRangeWithoutATerminator) {
  HeadlessHost host;
  std::string text = "abc";
  DatarefProvider<std::string> provider("test/text", [&] { return text; });
  EXPECT_EQ(host.datarefTypes("test/text"), xplmType_Data);
  EXPECT_EQ(host.readBytes("test/text"), "abc");

  using Text = DatarefProvider<std::string>;
  struct Case {
    std::string text;
    int offset;
    int max;
    int returned;
    std::string copied;
  };
  // Traced: from "abc" at offset 1 with room for 10, the two bytes "bc" are copied and 2 returned.
  // An offset at or past the end, an empty text or a negative offset copies nothing and returns 0.
  for (Case const& c : {Case{"abc", 1, 10, 2, "bc"}, Case{"abcdef", 0, 4, 4, "abcd"}, Case{"abc", 3, 10, 0, ""},
                        Case{"", 0, 10, 0, ""}, Case{"abc", -1, 10, 0, ""}}) {
    SCOPED_TRACE(c.text + " from " + std::to_string(c.offset));
    text = c.text;
    char out[16];
    // Filling with '#' shows that no byte, terminator included, is written past the copied range.
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(Text::read_string(&provider, out, c.offset, c.max), c.returned);
    EXPECT_EQ(std::string(out, c.copied.size()), c.copied);
    EXPECT_EQ(out[c.copied.size()], '#');
  }
  text = "abcdef";
  // With no buffer, the full length 6 is returned whatever the offset and max.
  EXPECT_EQ(Text::read_string(&provider, nullptr, 4, 1), 6);
}

}  // namespace
