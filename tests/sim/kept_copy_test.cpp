// Keeping a user's file aside before it is written over: the copy holds the text exactly,
// never replaces another kept file, and the same text is not copied twice.
#include "sim/kept_copy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "temporary_folder.h"

namespace {
namespace fs = std::filesystem;

// Reads the file as raw bytes; a file that cannot be opened gives an empty string.
std::string contentOf(fs::path const& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class KeptCopy : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  // The file itself holds "now"; keepCopy is handed the text to keep and leaves this file alone.
  fs::path const path = folder.file("list.json", "now");
  fs::path named(std::string const& suffix) const { return folder / ("list.json" + suffix); }
};

TEST_F(KeptCopy, CopiesUnderTheFirstFreeNameAndReusesOneWithTheSameText) {
  auto const first = keepCopy(path, "version 1", ".old");
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(first.value(), named(".old"));
  EXPECT_EQ(contentOf(named(".old")), "version 1");
  EXPECT_EQ(contentOf(path), "now") << "the file itself is not touched";

  auto const second = keepCopy(path, "version 2", ".old");
  ASSERT_TRUE(second) << second.error();
  // Once ".old" is taken by different text, numbering continues at 2.
  EXPECT_EQ(second.value(), named(".old-2"));
  EXPECT_EQ(contentOf(named(".old")), "version 1");
  EXPECT_EQ(contentOf(named(".old-2")), "version 2");

  // The same text again (at every start, say) makes no third copy.
  for (char const* text : {"version 1", "version 2"}) {
    auto const again = keepCopy(path, text, ".old");
    ASSERT_TRUE(again) << again.error();
    // Each text resolves to the existing copy holding it, not to a new name.
    EXPECT_EQ(contentOf(again.value()), text);
  }
  // A text that only starts like a kept one is not the same.
  auto const longer = keepCopy(path, "version 1 and more", ".old");
  ASSERT_TRUE(longer);
  // A prefix match does not count, so a new name, ".old-3", is taken.
  EXPECT_EQ(longer.value(), named(".old-3"));
  // The four entries are list.json, .old, .old-2 and .old-3.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 4);
}

TEST_F(KeptCopy, NeverWritesIntoSomethingElseThatHoldsTheName) {
  fs::create_directory(named(".old"));
  fs::create_symlink(folder / "elsewhere", named(".old-2"));
  // A directory, a symlink to a path that does not exist and a named pipe each occupy a candidate
  // name. All three are passed over without being written through or followed.
  ASSERT_EQ(::mkfifo(named(".old-3").c_str(), 0600), 0);
  auto const kept = keepCopy(path, "text", ".old");
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(kept.value(), named(".old-4"));
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
  EXPECT_TRUE(fs::is_empty(named(".old")));
}

TEST_F(KeptCopy, FailsWhenEveryNameIsTaken) {
  fs::create_directory(named(".old"));
  // With .old and .old-2 through .old-20, all 20 candidate names are taken.
  for (int number = 2; number <= 20; ++number) fs::create_directory(named(".old-" + std::to_string(number)));
  auto const kept = keepCopy(path, "text", ".old");
  ASSERT_FALSE(kept);
  EXPECT_EQ(kept.error(), "the names list.json.old to list.json.old-20 are all taken");
  // moveAside uses the same names, so it fails too and the file keeps its content.
  auto const moved = moveAside(path, ".old");
  ASSERT_FALSE(moved);
  EXPECT_EQ(contentOf(path), "now");
}

TEST_F(KeptCopy, FailsWhenTheFolderTakesNoFile) {
  auto const kept = keepCopy(folder / "missing" / "list.json", "text", ".old");
  ASSERT_FALSE(kept);
  // The error names the first candidate path, inside the missing folder.
  EXPECT_EQ(kept.error(), "could not write " + (folder / "missing" / "list.json.old").string());
}

TEST_F(KeptCopy, MovesWhateverStandsInThePlace) {
  struct Case {
    char const* what;
    void (*make)(fs::path const&);
  };
  // Whatever kind of entry stands at the target, it is moved. Because the earlier ".bad" is taken,
  // the move goes to ".bad-2".
  for (Case const& c : {Case{"file", [](fs::path const& p) { std::ofstream(p) << "big"; }},
                        Case{"folder", [](fs::path const& p) { fs::create_directory(p); }},
                        Case{"named pipe", [](fs::path const& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }}}) {
    SCOPED_TRACE(c.what);
    TemporaryFolder place;
    fs::path const target = place / "list.json";
    c.make(target);
    std::ofstream(place / "list.json.bad") << "earlier";
    auto const moved = moveAside(target, ".bad");
    ASSERT_TRUE(moved) << moved.error();
    EXPECT_EQ(moved.value(), place / "list.json.bad-2");
    // symlink_status checks that nothing is left at the target, not even a dangling link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    EXPECT_EQ(contentOf(place / "list.json.bad"), "earlier");
  }
}

TEST_F(KeptCopy, MovingSomethingMissingFails) {
  auto const moved = moveAside(folder / "gone.json", ".bad");
  ASSERT_FALSE(moved);
  // Only the start of the message is fixed; what follows it is not checked.
  EXPECT_THAT(moved.error(), ::testing::StartsWith("could not move it to " + (folder / "gone.json.bad").string()));
}

}  // namespace
