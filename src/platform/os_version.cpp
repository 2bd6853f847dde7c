#include "os_version.h"

#include <sys/utsname.h>

#include <cstdio>

std::optional<OperatingSystemVersion> operatingSystemVersion() {
  utsname name{};
  if (uname(&name) != 0) return std::nullopt;
  // A release reads like "6.1.0-13-amd64"; numbers it does not give stay 0.
  OperatingSystemVersion version;
  if (std::sscanf(name.release, "%d.%d.%d", &version.major, &version.minor, &version.patch) < 1)
    return std::nullopt;
  return version;
}
