// Asks the maker's web site once per run whether a newer plug-in exists. The request runs
// on a detached worker thread; a flight loop on the simulator's thread polls for the reply
// and opens the update notice when the reply announces a newer version.
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "aircraft/aircraft_file.h"
#include "sim/flight_loop_callback.h"
#include "update/update_information.h"
#include "update/urls.h"

// This plug-in's version, as a code and as shown to the pilot.
constexpr int pluginVersionCode = 30200;
constexpr char const* pluginDisplayVersion = "3.2.0";
// A reply announcing at least this version code offers an update.
constexpr int firstNewerVersionCode = 30201;

// Where the request goes and how long it may take.
struct UpdateService {
  std::string url = getUpdateCheckUrl();  // empty: no request is sent
  std::chrono::milliseconds timeLimit = std::chrono::seconds(10);
};

// What the request tells the service about the simulator and the system. Read on the
// simulator's thread: the host's functions may not be called from the worker.
struct HostVersions {
  std::string xplane;
  std::string os;
};

// The simulator's and the interface's version codes joined by "_", e.g. "12000_400".
std::string getXplaneVersion();
// "OS X " followed by the system's major, minor and patch numbers joined by ".".
std::string getOSVersion();

class UpdateCheck {
 public:
  // Opens the update notice; called on the simulator's thread.
  using ShowNotice = std::function<void(UpdateInformation const&)>;

  UpdateCheck(std::ostream& log, ShowNotice showNotice, UpdateService service = {});
  // Abandons a request still in flight; its worker ends by itself and touches nothing here.
  ~UpdateCheck();
  UpdateCheck(UpdateCheck const&) = delete;
  UpdateCheck& operator=(UpdateCheck const&) = delete;

  // Starts one request about the aircraft and schedules the poll a second later.
  void send(AircraftFile const& aircraft);
  // The poll's flight loop: 1 while the reply is outstanding, then 0.
  float resultPoll();

  // The same request on an asynchronous task of its own; the plug-in uses send.
  std::future<UpdateInformation> updateCheck(AircraftFile const& aircraft);

  // The whole request, on the calling thread. It touches nothing but its arguments and
  // gives up as soon as *cancelled turns true.
  static UpdateInformation asyncGetUpdateInfo(AircraftFile const& aircraft,
                                              HostVersions const& versions,
                                              UpdateService const& service,
                                              std::atomic<bool> const* cancelled = nullptr);

  // Waits up to limit until no request thread is running any more; true when none is.
  // Whoever is about to unload the plug-in's code waits here first.
  static bool waitForWorkers(std::chrono::milliseconds limit);

 private:
  FlightLoopCallback<UpdateCheck> pollLoop;
  std::future<UpdateInformation> pending;  // the request in flight; empty when none

 public:
  // The last result taken by the poll; empty until then. Shown by the About window.
  std::optional<UpdateInformation> information;

 private:
  std::ostream& log;
  ShowNotice showNotice;
  UpdateService service;
  // Shared with the workers; set when this check goes away, so they stop their transfer.
  std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};
