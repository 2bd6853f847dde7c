// The aircraft area of the plug-in interface: the user aircraft's file.
#include "xplm/XPLMPlanes.h"

#include <filesystem>

#include "headless_host.h"
#include "output_buffer.h"

using aerolocution::host::copyToBuffer;
using aerolocution::host::HeadlessHost;

void XPLMGetNthAircraftModel(int inIndex, char* outFileName, char* outPath) {
  std::string path;
  if (inIndex == 0) path = HeadlessHost::current().options().aircraft.acf_path;
  copyToBuffer(outFileName, std::filesystem::path(path).filename().string(), 256);
  copyToBuffer(outPath, path, 512);
}
