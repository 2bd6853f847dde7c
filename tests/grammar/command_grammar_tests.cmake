# The complete command grammar, its JSGF text in sphinxbase, and the command-line
# program's grammar subcommands (compiled in from host/).
aerolocution_add_test(command_grammar_tests
  SOURCES root_and_custom_phrases_test.cpp value_and_switch_phrases_test.cpp flight_deck_phrases_test.cpp
          simulator_phrases_test.cpp command_grammar_sphinxbase_test.cpp grammar_commands_test.cpp
          ${PROJECT_SOURCE_DIR}/host/grammar_commands.cpp
  LIBS aerolocution_grammar PkgConfig::SPHINXBASE)
target_include_directories(command_grammar_tests PRIVATE ${PROJECT_SOURCE_DIR}/host)
