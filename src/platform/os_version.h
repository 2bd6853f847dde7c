// The running operating system's version numbers, read from the kernel (uname).
#pragma once
#include <optional>

struct OperatingSystemVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
};

// Empty when the system does not say.
std::optional<OperatingSystemVersion> operatingSystemVersion();
