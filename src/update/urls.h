// The addresses of the maker's web site that the plug-in uses.
#pragma once
#include <string>

// The site's base address (HTTPS, no trailing slash), fixed when the plug-in is built;
// empty when the build names no site.
extern std::string const siteUrl;

// The update service's address: the site followed by "/update_check/1"; empty when the
// build names no site.
std::string getUpdateCheckUrl();
