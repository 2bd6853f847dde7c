#include "plugin/aerolocution_plugin.h"

std::unique_ptr<AerolocutionPlugin> plugin_data;
