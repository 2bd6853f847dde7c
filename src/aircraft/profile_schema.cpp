#include "aircraft/profile_schema.h"

// "step" and "value_step" are held to 1 and above (and to the int range): a knob whose click
// counts as 0 or less could never bring its value to the target. Flap tables hold at most
// FlapsProfile::kMaxSettings entries, and an engine "timeout" is seconds from 0 to an hour.
// Every text and list is bounded far above what a real profile holds (names 1024 characters,
// filters 4096, 64 commands per list, 16 adjustments per knob), so that no aircraft check
// works through megabytes of a stranger's file.
const char* const aircraft_profile_schema = R"schema({
  "$schema": "http://json-schema.org/draft-06/schema#",
  "description": "schema for an Aerolocution v3.1.x aircraft profile",
  "type": "object",
  "required": [
    "name",
    "author",
    "name_filter",
    "author_filter",
    "$schema",
    "config"
  ],
  "additionalProperties": false,
  "properties": {
    "$schema": {
      "title": "JSON schema",
      "type": "string",
      "maxLength": 1024
    },
    "name": {
      "title": "Name of the profile",
      "type": "string",
      "maxLength": 1024
    },
    "author": {
      "title": "Name of the profile author",
      "type": "string",
      "maxLength": 1024
    },
    "name_filter": {
      "title": "Regex filter for the aircraft name",
      "type": "string",
      "maxLength": 4096
    },
    "author_filter": {
      "title": "Regex filter for the aircraft author name",
      "type": "string",
      "maxLength": 4096
    },
    "config": {
      "type": "object",
      "additionalProperties": false,
      "properties": {
        "landing_light": {
          "$ref": "#/definitions/on_off_type"
        },
        "taxi_light": {
          "$ref": "#/definitions/on_off_type"
        },
        "strobe_light": {
          "title": "Strobe light aka anti-collision light",
          "$ref": "#/definitions/on_off_type"
        },
        "beacon_light": {
          "$ref": "#/definitions/on_off_type"
        },
        "nav_light": {
          "$ref": "#/definitions/on_off_type"
        },
        "smoking_light": {
          "$ref": "#/definitions/on_off_type"
        },
        "seatbelt_light": {
          "$ref": "#/definitions/on_off_type"
        },
        "battery_switch": {
          "$ref": "#/definitions/on_off_type"
        },
        "battery1_switch": {
          "$ref": "#/definitions/on_off_type"
        },
        "battery2_switch": {
          "$ref": "#/definitions/on_off_type"
        },
        "avionics_switch": {
          "$ref": "#/definitions/on_off_type"
        },
        "master_switch": {
          "$ref": "#/definitions/on_off_type"
        },
        "generator_switch": {
          "$ref": "#/definitions/on_off_type"
        },
        "fuel_pump_switch": {
          "$ref": "#/definitions/on_off_type"
        },
        "prop_sync": {
          "$ref": "#/definitions/on_off_type"
        },
        "yaw_damper": {
          "$ref": "#/definitions/on_off_type"
        },
        "apu_generator": {
          "$ref": "#/definitions/on_off_type"
        },
        "pitot_heat": {
          "$ref": "#/definitions/on_off_type"
        },
        "prop_heat": {
          "$ref": "#/definitions/on_off_type"
        },
        "thrust_reverser": {
          "$ref": "#/definitions/on_off_type"
        },
        "brake": {
          "$ref": "#/definitions/on_off_type"
        },
        "parking_brake": {
          "$ref": "#/definitions/on_off_type"
        },
        "autopilot": {
          "$ref": "#/definitions/on_off_type"
        },
        "flight_director": {
          "$ref": "#/definitions/on_off_type"
        },
        "autothrottle": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_alt_hold": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_vert_speed_hold": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_pitch_hold": {
          "$ref": "#/definitions/on_off_type_or_null"
        },
        "ap_level_change": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_speed_hold": {
          "$ref": "#/definitions/on_off_type"
        },
        "speed_intervention": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_vnav": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_heading_hold": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_approach_hold": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_vorloc": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_hnav": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_com1": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_com2": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_nav1": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_nav2": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_adf1": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_adf2": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_dme": {
          "$ref": "#/definitions/on_off_type"
        },
        "audio_marker": {
          "$ref": "#/definitions/on_off_type"
        },
        "airspeed_is_mach": {
          "$ref": "#/definitions/on_off_type"
        },
        "ap_airspeed_knots": {
          "$ref": "#/definitions/scalar_type"
        },
        "ap_airspeed_mach": {
          "$ref": "#/definitions/scalar_type"
        },
        "ap_altitude": {
          "$ref": "#/definitions/scalar_type"
        },
        "decision_height": {
          "$ref": "#/definitions/scalar_type"
        },
        "cabin_altitude": {
          "$ref": "#/definitions/scalar_type"
        },
        "ap_heading": {
          "$ref": "#/definitions/scalar_type"
        },
        "ap_vspeed": {
          "$ref": "#/definitions/scalar_type"
        },
        "obs1": {
          "$ref": "#/definitions/scalar_type"
        },
        "obs2": {
          "$ref": "#/definitions/scalar_type"
        },
        "obs_hsi": {
          "$ref": "#/definitions/scalar_type"
        },
        "altimeter": {
          "title": "Altimiter setting in hundreths of inHg. 2992.0 is standard pressure",
          "$ref": "#/definitions/scalar_type"
        },
        "radio_com1_active": {
          "title": "COM1 active frequency (Hz)",
          "$ref": "#/definitions/scalar_type"
        },
        "radio_com1_standby": {
          "title": "COM1 standby frequency (Hz)",
          "$ref": "#/definitions/scalar_type"
        },
        "radio_com2_active": {
          "title": "COM2 active frequency (Hz)",
          "$ref": "#/definitions/scalar_type"
        },
        "radio_com2_standby": {
          "title": "COM2 standby frequency (Hz)",
          "$ref": "#/definitions/scalar_type"
        },
        "radio_nav1_active": {
          "$ref": "#/definitions/scalar_type"
        },
        "radio_nav1_standby": {
          "$ref": "#/definitions/scalar_type"
        },
        "radio_nav2_active": {
          "$ref": "#/definitions/scalar_type"
        },
        "radio_nav2_standby": {
          "$ref": "#/definitions/scalar_type"
        },
        "radio_adf1_active": {
          "$ref": "#/definitions/scalar_type"
        },
        "radio_adf1_standby": {
          "$ref": "#/definitions/scalar_type"
        },
        "radio_adf2_active": {
          "$ref": "#/definitions/scalar_type"
        },
        "radio_adf2_standby": {
          "$ref": "#/definitions/scalar_type"
        },
        "engine": {
          "$ref": "#/definitions/engine_type"
        },
        "flaps": {
          "$ref": "#/definitions/flaps_type"
        },
        "sync_heading": {
          "$ref": "#/definitions/action_type"
        },
        "sync_altitude": {
          "$ref": "#/definitions/action_type"
        },
        "sync_pitch": {
          "$ref": "#/definitions/action_type"
        },
        "sync_vspeed": {
          "$ref": "#/definitions/action_type"
        },
        "sync_airspeed": {
          "$ref": "#/definitions/action_type"
        }
      }
    }
  },
  "definitions": {
    "dataref": {
      "type": "string",
      "minLength": 1,
      "maxLength": 1024
    },
    "command": {
      "type": "string",
      "minLength": 1,
      "maxLength": 1024
    },
    "command_array": {
      "type": "array",
      "maxItems": 64,
      "items": {
        "$ref": "#/definitions/command"
      }
    },
    "command_array_or_single": {
      "oneOf": [
        {
          "$ref": "#/definitions/command"
        },
        {
          "$ref": "#/definitions/command_array"
        }
      ]
    },
    "null_schema": {
      "type": "null"
    },
    "action_type": {
      "title": "An action calls one or more commands when invoked",
      "type": "object",
      "required": [
        "commands"
      ],
      "additionalProperties": false,
      "properties": {
        "commands": {
          "title": "Commands / datarefs to trigger",
          "$ref": "#/definitions/command_array"
        }
      }
    },
    "on_off_type": {
      "title": "On/off object with two states",
      "type": "object",
      "required": [
        "status",
        "on",
        "off"
      ],
      "additionalProperties": false,
      "properties": {
        "status": {
          "title": "Status of the system. 0 when off, nonzero when on",
          "$ref": "#/definitions/dataref"
        },
        "on": {
          "title": "Datarefs / commands to turn this system on",
          "$ref": "#/definitions/command_array_or_single"
        },
        "off": {
          "title": "Datarefs / commands to turn this system off",
          "$ref": "#/definitions/command_array_or_single"
        }
      }
    },
    "on_off_type_or_null": {
      "oneOf": [
        {
          "$ref": "#/definitions/null_schema"
        },
        {
          "$ref": "#/definitions/on_off_type"
        }
      ]
    },
    "scalar_type": {
      "type": "object",
      "required": [
        "value",
        "adjustments"
      ],
      "additionalProperties": false,
      "properties": {
        "value": {
          "$ref": "#/definitions/dataref"
        },
        "value_step": {
          "type": "number",
          "minimum": 1,
          "maximum": 2147483647
        },
        "adjustments": {
          "title": "One or more sets of up/down adjustments",
          "type": "array",
          "maxItems": 16,
          "items": {
            "type": "object",
            "required": [
              "up",
              "down"
            ],
            "properties": {
              "up": {
                "title": "Command to increase this value by 'step' amount",
                "$ref": "#/definitions/command"
              },
              "down": {
                "title": "Command to decrease this value by 'step' amount",
                "$ref": "#/definitions/command"
              },
              "step": {
                "title": "Value increment",
                "type": "number",
                "minimum": 1,
                "maximum": 2147483647
              }
            }
          }
        }
      }
    },
    "engine_type": {
      "type": "object",
      "required": [
        "startup_state",
        "startup_threshold",
        "timeout"
      ],
      "additionalProperties": false,
      "properties": {
        "startup_state": {
          "$ref": "#/definitions/dataref"
        },
        "startup_threshold": {
          "type": "number"
        },
        "timeout": {
          "type": "number",
          "minimum": 0,
          "maximum": 3600
        },
        "startup_commands": {
          "$ref": "#/definitions/command_array_or_single"
        },
        "shutdown_commands": {
          "$ref": "#/definitions/command_array_or_single"
        },
        "prestart_commands": {
          "$ref": "#/definitions/command_array_or_single"
        },
        "poststart_commands": {
          "$ref": "#/definitions/command_array_or_single"
        }
      }
    },
    "flaps_type": {
      "title": "Flaps system description",
      "type": "object",
      "required": [],
      "additionalProperties": false,
      "properties": {
        "settings": {
          "title": "Degree settings for the flap detents (array), one entry per detent",
          "type": "array",
          "maxItems": 40,
          "items": {
            "type": "integer",
            "minimum": 0,
            "maximum": 180
          }
        },
        "response": {
          "title": "How is the flap position described?",
          "type": "string",
          "enum": [
            "relative",
            "degree",
            "detent"
          ]
        }
      }
    }
  }
})schema";
