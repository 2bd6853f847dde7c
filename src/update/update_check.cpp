/*
 * Asks the update service on a worker thread whether a newer plug-in exists. send copies the
 * aircraft, host versions and service into a Request and starts a detached thread that fulfils the
 * Request's promise. It also schedules a flight loop whose resultPoll checks the future each
 * second, keeps the result, and shows a notice when the version is new enough. A shared cancel
 * flag, set by the destructor, aborts running transfers, and the worker count lets shutdown wait
 * for threads to end.
 */
#include "update/update_check.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "os_version.h"
#include "sim/guarded.h"
#include "sim/logging.h"
#include "update/log_text.h"
#include "update/network.h"
#include "update/update_reply.h"
#include "xplm/XPLMProcessing.h"
#include "xplm/XPLMUtilities.h"

namespace {
// How many request threads are running. Never destroyed: a worker may still end while
// the process exits.
struct Workers {
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;  // guarded by mutex
};
Workers& workers() {
  static auto* all = new Workers;
  return *all;
}

void workerStarting() {
  std::lock_guard lock(workers().mutex);
  ++workers().running;
}

void workerEnded() {
  std::lock_guard lock(workers().mutex);
  --workers().running;
  workers().ended.notify_all();
}

// What one worker owns: its promise and copies of everything the request needs.
struct Request {
  std::promise<UpdateInformation> promise;
  AircraftFile aircraft;
  HostVersions versions;
  UpdateService service;
  std::shared_ptr<std::atomic<bool>> cancelled;
};

// Every outcome lands in the promise: a thrown exception is stored there and rethrown by get in
// resultPoll.
void runRequest(std::unique_ptr<Request> request) {
  try {
    request->promise.set_value(UpdateCheck::asyncGetUpdateInfo(
        request->aircraft, request->versions, request->service, request->cancelled.get()));
  } catch (...) {
    request->promise.set_exception(std::current_exception());
  }
}
}  // namespace

std::string getXplaneVersion() {
  int xplane = 0;
  int xplm = 0;
  XPLMHostApplicationID host = 0;
  XPLMGetVersions(&xplane, &xplm, &host);
  return std::to_string(xplane) + "_" + std::to_string(xplm);
}

std::string getOSVersion() {
  // When the version cannot be read, a default-constructed version is used.
  auto const version = operatingSystemVersion().value_or(OperatingSystemVersion{});
  return "OS X " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.patch);
}

UpdateCheck::UpdateCheck(std::ostream& log, ShowNotice showNotice, UpdateService service)
    : pollLoop([this] { return resultPoll(); }, xplm_FlightLoop_Phase_AfterFlightModel),
      log(log),
      showNotice(std::move(showNotice)),
      service(std::move(service)) {}

// Workers hold their own shared_ptr to the flag, so it outlives this object, and their transfers
// see it and abort.
UpdateCheck::~UpdateCheck() { cancelled->store(true); }

void UpdateCheck::send(AircraftFile const& aircraft) {
  if (service.url.empty()) {
    log << "Update check not sent: this build names no update service\n";
    return;
  }
  // Polling starts one second from now, and only resultPoll reads the worker's result.
  XPLMScheduleFlightLoop(pollLoop.id, 1.0f, 0);
  auto request = std::make_unique<Request>(
      Request{{}, aircraft, HostVersions{getXplaneVersion(), getOSVersion()}, service, cancelled});
  pending = request->promise.get_future();

  // The worker is counted before the thread exists, so waitForWorkers cannot see zero while a
  // worker is starting. The catch undoes the count when no thread starts.
  workerStarting();
  try {
    std::thread([request = std::move(request)]() mutable {
      guarded(xplog, "the update check", [&] { runRequest(std::move(request)); });
      workerEnded();
    }).detach();
  } catch (std::system_error const& error) {
    // No thread: the promise is dropped unfulfilled, and the poll reports the failure.
    workerEnded();
    log << "Update check could not start its thread: " << error.what() << "\n";
  }
  log << "Update check poll timer scheduled\n";
}

float UpdateCheck::resultPoll() {
  log << "Polling for update info\n";
  using namespace std::chrono_literals;
  // Returning 1.0 asks the host to call again in one second; returning 0.0 at the end stops the
  // flight loop.
  if (!pending.valid() || pending.wait_for(0s) != std::future_status::ready) return 1.0f;

  UpdateInformation result;
  try {
    result = pending.get();
  } catch (std::exception const& error) {
    result.log = std::string("Update check failed: ") + error.what() + "\n";
  }
  pending = {};
  information = result;

  if (result.success) {
    // A reply version below firstNewerVersionCode is not newer, so no notice is shown.
    if (result.version < firstNewerVersionCode) {
      log << "Not showing update window- current version present (" << pluginVersionCode
          << " > " << result.version << ")\n";
    } else if (showNotice) {
      showNotice(result);
    }
  } else {
    log << "Update check unsuccessful- not showing window\n" << result.log;
  }
  return 0.0f;
}

std::future<UpdateInformation> UpdateCheck::updateCheck(AircraftFile const& aircraft) {
  // Host versions are read here, on the calling thread. The task gets copies of them, of the
  // service and of the cancel flag, so it uses nothing of this object.
  HostVersions versions{getXplaneVersion(), getOSVersion()};
  return std::async(std::launch::async, [aircraft, versions, service = service,
                                         cancelled = cancelled] {
    return asyncGetUpdateInfo(aircraft, versions, service, cancelled.get());
  });
}

UpdateInformation UpdateCheck::asyncGetUpdateInfo(AircraftFile const& aircraft,
                                                  HostVersions const& versions,
                                                  UpdateService const& service,
                                                  std::atomic<bool> const* cancelled) {
  UpdateInformation result;
  // Everything, the network log included, goes to out rather than to the shared log, and returns
  // to the caller in result.log.
  std::ostringstream out;
  out << "Checking for update...\n";
  if (service.url.empty()) {
    out << "Update check not sent: this build names no update service\n";
  } else {
    Network network(out, service.timeLimit, cancelled);
    // Each value is percent-encoded on its own before the fields are joined with &, so a value
    // holding & or = cannot add a field.
    std::string const body =
        "xplane_version=" + network.url_encode(versions.xplane) +
        "&plugin_version=" + network.url_encode(std::to_string(pluginVersionCode)) +
        "&os=" + network.url_encode(versions.os) +
        "&aircraft_name=" + network.url_encode(aircraft.name) +
        "&aircraft_author=" + network.url_encode(aircraft.author) +
        "&aircraft_filename=" + network.url_encode(aircraft.acfPath.filename().string());

    std::string reply;
    if (!network.makePostRequest(service.url, body, reply)) {
      out << "Update check post failed.\n";
    } else {
      // Nothing of the reply reaches the log with its control characters: it could forge lines.
      out << "Got update check response\n" << "Response: " << withoutControlCharacters(reply) << "\n";
      result = parseUpdateReply(reply, out);
    }
  }
  out << "Update check done\n";
  result.log = out.str();
  return result;
}

bool UpdateCheck::waitForWorkers(std::chrono::milliseconds limit) {
  std::unique_lock lock(workers().mutex);
  // The result is true when every worker ended within limit, and false on timeout.
  return workers().ended.wait_for(lock, limit, [] { return workers().running == 0; });
}
