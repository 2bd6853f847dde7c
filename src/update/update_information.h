// The outcome of one update request: the newest version the maker's site announces,
// where to get it, and the request's own log.
#pragma once
#include <cstdint>
#include <string>

struct UpdateInformation {
  std::string features;          // release notes
  std::string download_url;
  std::int32_t version = 0;      // version code, e.g. 30201 for 3.2.1
  std::string display_version;   // e.g. "3.2.1"
  std::string log;               // every line the request logged
  bool success = false;          // the post succeeded and the reply was JSON
};
