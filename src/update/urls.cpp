/*
 * Builds the update service's address from the site fixed at build time.
 */
#include "update/urls.h"

std::string const siteUrl = AEROLOCUTION_UPDATE_SITE;

std::string getUpdateCheckUrl() {
  if (siteUrl.empty()) return {};
  return siteUrl + "/update_check/1";
}
