// The built-in JSON schema (draft 06) that decides which aircraft profile files load.
#pragma once

extern const char* const aircraft_profile_schema;
