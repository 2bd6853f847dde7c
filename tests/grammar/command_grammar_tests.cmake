# The complete command grammar, its JSGF text in sphinxbase, and the command-line
# program's grammar subcommands (compiled in from host/commands/).
aerolocution_add_test(command_grammar_tests
  SOURCES root_and_custom_phrases_test.cpp value_and_switch_phrases_test.cpp flight_deck_phrases_test.cpp
          simulator_phrases_test.cpp command_grammar_sphinxbase_test.cpp every_phrase_test.cpp
          grammar_commands_test.cpp
          ${PROJECT_SOURCE_DIR}/host/commands/grammar_commands.cpp
  LIBS aerolocution_grammar PkgConfig::SPHINXBASE)
target_include_directories(command_grammar_tests PRIVATE ${PROJECT_SOURCE_DIR})

# The program itself reaches the subcommands through its dispatch table.
if(TARGET aerolocution-host)
  add_test(NAME host_program_parse COMMAND aerolocution-host parse copilot squawk zero seven zero)
  set_tests_properties(host_program_parse PROPERTIES
    PASS_REGULAR_EXPRESSION "^SetTransponder\\(70\\)\nSetTransponder\\(700\\)\n$")
  add_test(NAME host_program_jsgf COMMAND aerolocution-host jsgf)
  set_tests_properties(host_program_jsgf PROPERTIES
    PASS_REGULAR_EXPRESSION "^#JSGF V1.0;\n.*\npublic <full_parser> = \\(\\[copilot\\] <command_rle>\\);\n$")
endif()
