// What a stranger's profile or aircraft file can cost the simulator's main thread, at the
// largest sizes the readers accept: a profile full of mistyped entries, engine names made of
// wildcards, filters of megabytes, thousands of profile files, an aircraft file listing the
// same attached objects a million times and an aircraft name of tens of megabytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "aircraft/aircraft_file.h"
#include "aircraft/aircraft_profile.h"
#include "aircraft/engine_profile.h"
#include "aircraft/profile_filter.h"
#include "aircraft/profile_folder.h"
#include "aircraft/string_replace.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(AEROLOCUTION_BINARY_DIR) / "bench-data" / "hostile";

std::string profileText(const std::string& nameFilter, const std::string& authorFilter,
                        const std::string& config) {
  return R"({"$schema": "", "name": "bench", "author": "bench", "name_filter": )" +
         nlohmann::json(nameFilter).dump() + R"(, "author_filter": )" +
         nlohmann::json(authorFilter).dump() + R"(, "config": )" + config + "}";
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A folder holding one profile whose action lists `count` numbers where names belong.
fs::path mistypedProfileFolder(std::int64_t count) {
  const auto folder = kData / ("mistyped-" + std::to_string(count));
  if (!fs::exists(folder / "profile.json")) {
    std::string numbers;
    numbers.reserve(static_cast<std::size_t>(count) * 2);
    for (std::int64_t i = 0; i < count; ++i) numbers += i == 0 ? "1" : ",1";
    writeFile(folder / "profile.json",
              profileText("", "", R"({"sync_heading": {"commands": [)" + numbers + "]}}"));
  }
  return folder;
}

std::size_t lineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Start-up with one such file: what is loaded, and the report the profile error window shows.
void BM_ProfileFolder_MistypedEntries(benchmark::State& state) {
  const auto folder = mistypedProfileFolder(state.range(0));
  std::string errors;
  for (auto _ : state) {
    std::ostringstream log;
    errors.clear();
    auto profiles = loadAircraftProfiles(folder, log, errors);
    benchmark::DoNotOptimize(profiles.data());
  }
  state.counters["file_KB"] = static_cast<double>(fs::file_size(folder / "profile.json")) / 1024;
  state.counters["report_lines"] = static_cast<double>(lineCount(errors));
}
// 1,000 entries make a file of 3 KB; 2,000,000 come near the size limit for profiles.
BENCHMARK(BM_ProfileFolder_MistypedEntries)->Arg(1000)->Arg(10000)->Arg(2000000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// One pass over a name made only of wildcards, removed for an engine that has no letter.
void BM_WildcardReplace_OnlyWildcards(benchmark::State& state) {
  const std::string name(static_cast<std::size_t>(state.range(0)), '%');
  for (auto _ : state) {
    std::string text = name;
    string_replace_all(text, "%", "");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_WildcardReplace_OnlyWildcards)->Arg(1000)->Arg(400000)->Unit(benchmark::kMillisecond);

// The engine part of an aircraft check for four engines, from a binding whose startup
// command is a name of `range` wildcards.
void BM_EngineWildcards_FourEngines(benchmark::State& state) {
  const std::string name(static_cast<std::size_t>(state.range(0)), '%');
  const auto engine = nlohmann::json{{"startup_state", "s"}, {"startup_threshold", 1},
                                     {"timeout", 2}, {"startup_commands", name}};
  std::ostringstream log;
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) {
      auto profile = EngineProfile::fromJson(log, engine);
      profile.replaceWildcards(i, 4);
      benchmark::DoNotOptimize(profile.startup_commands.data());
    }
    log.str("");
  }
}
BENCHMARK(BM_EngineWildcards_FourEngines)->Arg(1000)->Arg(400000)->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// An aircraft check's matching for a loaded profile whose filters are `range` bytes each;
// the load is not part of it.
void BM_ProfileMatch_LargeFilters(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const auto path = kData / ("filters-" + std::to_string(size)) / "profile.json";
  if (!fs::exists(path)) {
    writeFile(path, profileText("Cessna|" + std::string(size - 7, 'x'),
                                "Laminar|" + std::string(size - 8, 'y'), "{}"));
  }
  std::ostringstream log;
  AircraftProfile profile(log);
  std::string error;
  const bool loaded = profile.load(path, error);
  for (auto _ : state) {
    bool matches = profile.matches("Cessna 172", "Laminar Research");
    benchmark::DoNotOptimize(matches);
  }
  state.counters["loaded"] = loaded;
}
// Filters of 4096 bytes are the longest a profile may have.
BENCHMARK(BM_ProfileMatch_LargeFilters)->Arg(16)->Arg(4096)
    ->Unit(benchmark::kMillisecond);

// Compiling one filter of `range` bytes: what a check cost per filter when filters were
// compiled at every check.
void BM_ProfileFilter_Compile(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const std::string patterns[] = {"Cessna|" + std::string(size, 'x'), "Cessna|" + std::string(size, 'y')};
  std::size_t next = 0;
  for (auto _ : state) {
    ProfileFilter filter;
    filter.set(patterns[next++ % 2]);
    bool accepted = filter.accepts("Cessna 172");
    benchmark::DoNotOptimize(accepted);
  }
}
BENCHMARK(BM_ProfileFilter_Compile)->Arg(16)->Arg(4096)->Arg(1500000)->Unit(benchmark::kMillisecond);

fs::path manyProfilesFolder(int count) {
  const auto folder = kData / ("many-" + std::to_string(count));
  if (!fs::exists(folder / "done")) {
    for (int i = 0; i < count; ++i) {
      writeFile(folder / ("p" + std::to_string(i) + ".json"),
                profileText("Model " + std::to_string(i) + "$", "Author", "{}"));
    }
    writeFile(folder / "done", "");
  }
  return folder;
}

// Start-up with `range` small profile files.
void BM_ProfileFolder_ManyFiles(benchmark::State& state) {
  const auto folder = manyProfilesFolder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::ostringstream log;
    std::string errors;
    auto profiles = loadAircraftProfiles(folder, log, errors);
    benchmark::DoNotOptimize(profiles.data());
  }
}
BENCHMARK(BM_ProfileFolder_ManyFiles)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// An aircraft check's matching with `range` profiles loaded.
void BM_ProfileMatch_ManyProfiles(benchmark::State& state) {
  const auto folder = manyProfilesFolder(static_cast<int>(state.range(0)));
  std::ostringstream log;
  std::string errors;
  const auto profiles = loadAircraftProfiles(folder, log, errors);
  for (auto _ : state) {
    int matched = 0;
    for (const auto& profile : profiles) matched += profile->matches("Model 17", "Author") ? 1 : 0;
    benchmark::DoNotOptimize(matched);
  }
}
BENCHMARK(BM_ProfileMatch_ManyProfiles)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// An aircraft folder whose file lists `range` attached objects naming seven files, each
// entry spelled a little differently, so that only the disk would tell that they are equal.
fs::path repeatedObjectsAircraft(std::int64_t count) {
  const auto folder = kData / ("objects-" + std::to_string(count));
  const auto acf = folder / "Repeat.acf";
  if (!fs::exists(acf)) {
    fs::create_directories(folder / "objects");
    for (int i = 0; i < 7; ++i) writeFile(folder / "objects" / ("part" + std::to_string(i) + ".obj"), "A\n800\nOBJ\n");
    std::ofstream out(acf, std::ios::binary);
    out << "I\n1100 Version\nACF\n\nPROPERTIES_BEGIN\nP acf/_name Repeat\nP _obja/count " << count << "\n";
    for (std::int64_t i = 0; i < count; ++i) {
      std::string spelling;
      for (std::int64_t dots = i % 5; dots > 0; --dots) spelling += "./";
      out << "P _obja/" << i << "/_v10_att_file_stl " << spelling << "part" << i % 7 << ".obj\n";
    }
    out << "PROPERTIES_END\n";
  }
  return acf;
}

void BM_AircraftFile_RepeatedObjects(benchmark::State& state) {
  const auto acf = repeatedObjectsAircraft(state.range(0));
  std::size_t objects = 0;
  for (auto _ : state) {
    AircraftFile file;
    file.parse(acf);
    objects = file.objectFiles.size();
  }
  state.counters["file_MB"] = static_cast<double>(fs::file_size(acf)) / 1e6;
  state.counters["objects"] = static_cast<double>(objects);
}
// 1,150,000 entries make a file of 63 MB, under the 64 MiB limit.
BENCHMARK(BM_AircraftFile_RepeatedObjects)->Arg(1000)->Arg(1150000)->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Reading an aircraft whose name is `range` bytes, and matching it against one profile.
void BM_AircraftFile_LongName(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const auto folder = kData / ("name-" + std::to_string(size));
  const auto acf = folder / "Long.acf";
  if (!fs::exists(acf)) {
    writeFile(acf, "I\n1100 Version\nACF\n\nPROPERTIES_BEGIN\nP acf/_name " + std::string(size, 'n') +
                       "\nP acf/_author A\nP _obja/count 0\nPROPERTIES_END\n");
  }
  std::ostringstream log;
  AircraftProfile profile(log);
  profile.name_filter = "^Cessna 1[0-9]2";
  for (auto _ : state) {
    AircraftFile file;
    file.parse(acf);
    bool matches = profile.matches(file.name, file.author);
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(BM_AircraftFile_LongName)->Arg(20)->Arg(50000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
