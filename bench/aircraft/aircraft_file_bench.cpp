// Reading a large aircraft (an airliner-sized aircraft file of several MB and a heavy
// cockpit object) the way every aircraft check does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "aircraft/aircraft_file.h"
#include "aircraft/aircraft_model.h"

namespace {

namespace fs = std::filesystem;

// Every generated file for these benchmarks goes under this build-tree folder. prepare() writes
// into it once per process and never checks what is already on disk.
const fs::path kFolder = fs::path(AEROLOCUTION_BINARY_DIR) / "bench-data" / "aircraft" / "Heavy";

// Property lines shaped like a real aircraft file's: many numbered parts, each with many
// numeric fields, plus the facts the reader looks for and a few hundred attached objects.
std::vector<std::string> propertyLines() {
  // Nine header facts, one count line, 2 lines for each of 300 attached objects and 60 × 40 × 6 ×
  // 8 = 115200 wing lines make 115810 lines. That is enough for the property-map benchmarks to cut
  // down to 100000 without padding.
  std::vector<std::string> lines = {"P acf/_name Bench Heavy", "P acf/_author Bench", "P acf/_descrip A large airliner",
                                    "P acf/_rev_thrust_EQ 1", "P acf/_has_APU_switch 1",
                                    "P acf/_spoi1_with_flit_sbrk 0.500000", "P acf/_spoi2_with_flit_sbrk 0.500000",
                                    "P acf/_spoi1_with_grnd_sbrk 1.000000", "P acf/_spoi2_with_grnd_sbrk 1.000000"};
  // Must match the 300 part files prepare() writes under objects/cabin, so each attached entry
  // names a file that exists.
  const int attached = 300;
  lines.push_back("P _obja/count " + std::to_string(attached));
  for (int i = 0; i < attached; ++i) {
    lines.push_back("P _obja/" + std::to_string(i) + "/_v10_att_file_stl cabin/part_" + std::to_string(i) + ".obj");
    // std::to_string of a double prints six decimals; i = 3 gives "0.750000".
    lines.push_back("P _obja/" + std::to_string(i) + "/_v10_att_x_acf_prt_ref " + std::to_string(i * 0.25));
  }
  // Each field name follows the station digit with no slash between them. Wing 2, element 5,
  // station 3 gives "P _wing/2/_el/5/3_Croot 4.774000" (2 × 0.137 + 3 × 1.5).
  const char* fields[] = {"_Croot", "_Ctip", "_dihed", "_sweep", "_incidence", "_semilen", "_el_type", "_afl_file_R0"};
  for (int wing = 0; wing < 60; ++wing) {
    for (int element = 0; element < 40; ++element) {
      for (int station = 0; station < 6; ++station) {
        for (const char* field : fields) {
          lines.push_back("P _wing/" + std::to_string(wing) + "/_el/" + std::to_string(element) + "/" +
                          std::to_string(station) + field + " " + std::to_string(wing * 0.137 + station * 1.5));
        }
      }
    }
  }
  return lines;
}

// The lines are taken by value, so shuffling here leaves the caller's vector in its original order
// for the second file.
void writeAircraft(const fs::path& acf, std::vector<std::string> lines, bool shuffled) {
  // A fixed seed gives the same order on every run. Both property-map benchmarks use the same
  // seed, so they start from the same order as Shuffled.acf.
  if (shuffled) std::shuffle(lines.begin(), lines.end(), std::mt19937(42));
  std::ofstream out(acf, std::ios::binary);
  // The header lines end in "\n" while each property line ends in "\r\n", so the reader sees both
  // line endings in one file.
  out << "I\n1100 Version\nACF\n\nPROPERTIES_BEGIN\n";
  for (const auto& line : lines) out << line << "\r\n";
  out << "PROPERTIES_END\n";
}

// A cockpit object with heavy geometry and a couple of thousand manipulators.
void writeCockpitObject(const fs::path& path) {
  // Binary mode keeps "\n" untranslated, so the file has the same bytes on every platform.
  std::ofstream out(path, std::ios::binary);
  // The counts declare 200000 vertices and 300000 indices; only the vertex lines are written
  // below.
  out << "A\n800\nOBJ\n\nTEXTURE panel.png\nPOINT_COUNTS 200000 0 0 300000\n";
  for (int i = 0; i < 200000; ++i) out << "VT " << i * 0.001 << " 0.25 -0.5 0 0 1 0.5 0.5\n";
  // Each of the 2000 iterations adds two manipulator attributes and a TRIS of 3 starting at i × 3.
  for (int i = 0; i < 2000; ++i) {
    out << "ATTR_manip_command_knob rotate_small sim/radios/actv_com1_fine_down sim/custom/knob_" << i
        << " Tuning knob\nATTR_manip_push hand 1 0 sim/custom/button_" << i << " Button\nTRIS " << i * 3 << " 3\n";
  }
}

// The static flag makes the first call write every file, both aircraft files included, whatever
// `shuffled` is. Later calls only pick a path.
fs::path prepare(bool shuffled) {
  static bool written = false;
  if (!written) {
    // The folders must exist before any ofstream opens a file in them; a stream opened in a
    // missing folder fails without writing.
    fs::create_directories(kFolder / "objects" / "cabin");
    auto lines = propertyLines();
    // Both aircraft files get identical lines, so the two parse benchmarks differ only in line
    // order.
    writeAircraft(kFolder / "Heavy.acf", lines, false);
    writeAircraft(kFolder / "Shuffled.acf", lines, true);
    writeCockpitObject(kFolder / "Heavy_cockpit.obj");
    for (int i = 0; i < 300; ++i) {
      // Each part file holds a single manipulator line.
      std::ofstream(kFolder / "objects" / "cabin" / ("part_" + std::to_string(i) + ".obj"))
          << "ATTR_manip_command hand sim/FMS/key_clear\n";
    }
    written = true;
  }
  return kFolder / (shuffled ? "Shuffled.acf" : "Heavy.acf");
}

void readAircraftFile(benchmark::State& state, bool shuffled) {
  const auto acf = prepare(shuffled);
  for (auto _ : state) {
    AircraftFile file;
    // A failed parse marks the benchmark as errored instead of timing a reader that stopped early.
    if (!file.parse(acf)) state.SkipWithError("aircraft file not read");
    // Using the result keeps the parse from being optimised away.
    benchmark::DoNotOptimize(file.objectFiles.data());
  }
  // Bytes processed is iterations × file size, so the report shows read throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(acf)));
  state.counters["file_MB"] = static_cast<double>(fs::file_size(acf)) / 1e6;
}

void BM_AircraftFile_Parse(benchmark::State& state) { readAircraftFile(state, false); }
void BM_AircraftFile_ParseShuffledLines(benchmark::State& state) { readAircraftFile(state, true); }

// The whole aircraft check's reading: aircraft file, heavy cockpit object, 300 attached objects.
void BM_AircraftModel_Parse(benchmark::State& state) {
  // Only the ordered file is used here; prepare() has still written the shuffled one.
  const auto acf = prepare(false);
  for (auto _ : state) {
    AircraftModel model;
    if (!model.parse(acf)) state.SkipWithError("aircraft not read");
    benchmark::DoNotOptimize(model.hasFMS1);
  }
}

// Why the property map is built by sorting once rather than by one insertion per line.
void BM_PropertyMap_InsertOneByOne(benchmark::State& state) {
  auto lines = propertyLines();
  std::shuffle(lines.begin(), lines.end(), std::mt19937(42));
  // Cuts the shuffled lines to 10000 or 100000; both are below 115810, so resize only truncates.
  lines.resize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    AircraftFile::Properties map;
    map.reserve(lines.size());
    // The whole line is the key and every line is distinct, so each insert adds an entry. The
    // views point into `lines`, which outlives the loop.
    for (const auto& line : lines) map.insert({std::string_view(line), std::string_view("1")});
    benchmark::DoNotOptimize(map.size());
  }
}

void BM_PropertyMap_BuildSorted(benchmark::State& state) {
  auto lines = propertyLines();
  std::shuffle(lines.begin(), lines.end(), std::mt19937(42));
  lines.resize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::vector<AircraftFile::Properties::value_type> pairs;
    pairs.reserve(lines.size());
    for (const auto& line : lines) pairs.emplace_back(std::string_view(line), std::string_view("1"));
    // The map is built from the whole vector of pairs in one construction, not one insertion at a
    // time.
    AircraftFile::Properties map(std::move(pairs));
    benchmark::DoNotOptimize(map.size());
  }
}

}  // namespace

BENCHMARK(BM_AircraftFile_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AircraftFile_ParseShuffledLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AircraftModel_Parse)->Unit(benchmark::kMillisecond);
// Both map benchmarks run the same two sizes so their times can be compared directly.
BENCHMARK(BM_PropertyMap_InsertOneByOne)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropertyMap_BuildSorted)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
