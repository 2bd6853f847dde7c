// Reading a small file whole without ever waiting: whatever stands in the file's place, the
// read returns at once with the text or the reason, and never more than the limit is read.
#include "sim/bounded_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "temporary_folder.h"

namespace {
namespace fs = std::filesystem;

// One read scenario: build something at the path, read it with a byte limit, then expect a status
// together with either the text or the problem message.
struct ReadCase {
  char const* name;
  std::function<void(fs::path const&)> make;  // puts something at the path, or nothing
  std::size_t limit;
  BoundedFile::Status status;
  // The expected text when the status is Read, and the expected problem message for any other
  // status.
  std::string textOrProblem;
};

// Printing only the name keeps gtest from dumping the raw bytes of the std::function when a case
// fails.
void PrintTo(ReadCase const& c, std::ostream* out) { *out << c.name; }

class BoundedFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BoundedFileRead, GivesTheTextOrWhyNot) {
  TemporaryFolder folder;
  // Each case gets its own fresh folder, so one case's file, pipe or link is never seen by another
  // case.
  fs::path const path = folder / "file.json";
  GetParam().make(path);
  auto const file = readBoundedFile(path, GetParam().limit);
  EXPECT_EQ(file.status, GetParam().status);
  if (file.status == BoundedFile::Read) {
    EXPECT_EQ(file.text, GetParam().textOrProblem);
  } else {
    // For every status other than Read, the text must also be left empty.
    EXPECT_EQ(file.problem, GetParam().textOrProblem);
    EXPECT_EQ(file.text, "");
  }
}

void write(fs::path const& path, std::string const& text) { std::ofstream(path, std::ios::binary) << text; }

// A file of `bytes` bytes that takes no room on disk.
void sparse(fs::path const& path, off_t bytes) {
  write(path, "");
  // Extending an empty file with truncate leaves a hole that reads as zeros. If this assert fails,
  // it returns only from sparse, not from the test.
  ASSERT_EQ(::truncate(path.c_str(), bytes), 0);
}

// The limit is inclusive: 10 bytes read fine with a limit of 10, and the same file is refused with
// 9. The sparse case is 100 << 20 = 104857600 bytes against a limit of 1048576, which the message
// names as "1 MiB". Links are followed, so a dangling link counts as Missing rather than as
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Files, BoundedFileRead,
    ::testing::Values(
        ReadCase{"Missing", [](fs::path const&) {}, 100, BoundedFile::Missing, ""},
        ReadCase{"Empty", [](fs::path const& p) { write(p, ""); }, 100, BoundedFile::Read, ""},
        ReadCase{"AtTheLimit", [](fs::path const& p) { write(p, "0123456789"); }, 10, BoundedFile::Read, "0123456789"},
        ReadCase{"OneByteOver", [](fs::path const& p) { write(p, "0123456789"); }, 9, BoundedFile::Unreadable,
                 "larger than 9 bytes"},
        ReadCase{"LongerThanOneChunk", [](fs::path const& p) { write(p, std::string(10000, 'x')); }, 10000,
                 BoundedFile::Read, std::string(10000, 'x')},
        ReadCase{"HundredMegabytes", [](fs::path const& p) { sparse(p, 100 << 20); }, 1 << 20,
                 BoundedFile::Unreadable, "larger than 1 MiB"},
        ReadCase{"NamedPipeWithoutWriter", [](fs::path const& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, 100,
                 BoundedFile::Unreadable, "not a regular file"},
        ReadCase{"Folder", [](fs::path const& p) { fs::create_directory(p); }, 100, BoundedFile::Unreadable,
                 "not a regular file"},
        ReadCase{"LinkToAFile",
                 [](fs::path const& p) {
                   write(p.parent_path() / "real", "{}");
                   fs::create_symlink(p.parent_path() / "real", p);
                 },
                 100, BoundedFile::Read, "{}"},
        ReadCase{"DanglingLink", [](fs::path const& p) { fs::create_symlink(p.parent_path() / "gone", p); }, 100,
                 BoundedFile::Missing, ""},
        ReadCase{"InsideAFile",
                 [](fs::path const& p) {
                   write(p.parent_path() / "plain", "x");
                   // This link points beneath a regular file, so resolving the path fails. The
                   // problem text is the system's own message for that error, not a message of the
                   // reader's.
                   fs::create_symlink(p.parent_path() / "plain" / "below", p);
                 },
                 100, BoundedFile::Unreadable, "Not a directory"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(BoundedFileRead, DeviceIsNotRead) {
  // /dev/zero would never end; a character device is refused before a byte is read.
  auto const file = readBoundedFile("/dev/zero", 1 << 20);
  EXPECT_EQ(file.status, BoundedFile::Unreadable);
  EXPECT_EQ(file.problem, "not a regular file");
}

// A unit is used only when it divides the size evenly. 1536 is 1.5 KiB and stays in bytes; (1 <<
// 20) + 1024 = 1049600 is 1025 KiB, not a whole MiB; 3 << 30 gives 3072 MiB, so no unit above MiB
// appears here. Only 1 uses the singular "byte".
TEST(ByteSizeText, NamesTheLargestWholeUnit) {
  struct Case {
    std::size_t bytes;
    char const* text;
  };
  for (auto const& c : {Case{0, "0 bytes"}, Case{1, "1 byte"}, Case{1000, "1000 bytes"}, Case{1024, "1 KiB"},
                        Case{1536, "1536 bytes"}, Case{64 << 10, "64 KiB"}, Case{1 << 20, "1 MiB"},
                        Case{(1 << 20) + 1024, "1025 KiB"}, Case{std::size_t{3} << 30, "3072 MiB"}})
    EXPECT_EQ(byteSizeText(c.bytes), c.text) << c.bytes;
}

}  // namespace
