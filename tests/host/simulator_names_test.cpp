// Every simulator name the plug-in binds exists in the host with its type and array size:
// checked against the host's own table and, when the project notes are beside the checkout,
// against their flat list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/headless_host.h"
#include "host/simulator_names.h"
#include "xplm/XPLMDataAccess.h"
#include "xplm/XPLMUtilities.h"

namespace aerolocution::host {
namespace {

int arraySize(XPLMDataRef ref, int types) {
  if (types & xplmType_IntArray) return XPLMGetDatavi(ref, nullptr, 0, 0);
  if (types & xplmType_FloatArray) return XPLMGetDatavf(ref, nullptr, 0, 0);
  return 0;
}

void expectDataref(const std::string& name, int types, int size) {
  XPLMDataRef ref = XPLMFindDataRef(name.c_str());
  ASSERT_NE(ref, nullptr) << name;
  EXPECT_EQ(XPLMGetDataRefTypes(ref), types) << name;
  EXPECT_EQ(arraySize(ref, types), size) << name;
}

TEST(SimulatorNames, HostTableIsCompleteAndEveryNameExists) {
  HeadlessHost host;
  EXPECT_EQ(simulatorDatarefNames().size(), 122u);
  EXPECT_EQ(simulatorCommandNames().size(), 292u);
  for (const auto& d : simulatorDatarefNames()) expectDataref(d.name, d.types, d.array_size);
  for (const char* c : simulatorCommandNames()) EXPECT_NE(XPLMFindCommand(c), nullptr) << c;
}

TEST(SimulatorNames, EveryNameOfTheNotesExistsWithItsTypeAndSize) {
  // The shared folder sits beside the checkout; AEROLOCUTION_SHARED_DIR may point elsewhere.
  const char* shared = std::getenv("AEROLOCUTION_SHARED_DIR");
  const std::string notes = (shared ? std::string(shared) : std::string(AEROLOCUTION_SOURCE_DIR) + "/../shared") +
                            "/notes/simulator-names.md";
  std::ifstream in(notes);
  if (!in) GTEST_SKIP() << "no notes at " << notes;
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const auto list = all.find("### 5 Flat list");
  ASSERT_NE(list, std::string::npos);
  // The two fenced blocks after the heading: datarefs ("name: type"), then commands.
  std::vector<std::string> blocks;
  size_t at = list;
  while (blocks.size() < 2) {
    const auto open = all.find("```\n", at);
    ASSERT_NE(open, std::string::npos);
    const auto close = all.find("```", open + 4);
    ASSERT_NE(close, std::string::npos);
    blocks.push_back(all.substr(open + 4, close - open - 4));
    at = close + 3;
  }
  HeadlessHost host;
  const std::regex line(R"(^(\S+): (int|float)(?:\[(\d+)\])?.*$)");
  std::istringstream datarefs(blocks[0]);
  std::string entry;
  int checked = 0;
  while (std::getline(datarefs, entry)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(entry, m, line)) << entry;
    const bool is_int = m[2] == "int";
    const bool array = m[3].matched;
    const int types = array ? (is_int ? xplmType_IntArray : xplmType_FloatArray) : (is_int ? xplmType_Int : xplmType_Float);
    expectDataref(m[1], types, array ? std::stoi(m[3]) : 0);
    ++checked;
  }
  EXPECT_EQ(checked, 122);
  std::istringstream commands(blocks[1]);
  checked = 0;
  while (std::getline(commands, entry)) {
    if (entry.empty()) continue;
    EXPECT_NE(XPLMFindCommand(entry.c_str()), nullptr) << entry;
    ++checked;
  }
  EXPECT_EQ(checked, 292);
}

}  // namespace
}  // namespace aerolocution::host
