# The custom-commands file reader and saver alone: its unit, with the grammar (for the phrase
# checks), the simulator access layer's file helpers and the host's log.
aerolocution_add_fuzzer(custom_commands LIBS aerolocution_grammar aerolocution_sim aerolocution_host)
target_sources(custom_commands PRIVATE ${PROJECT_SOURCE_DIR}/src/plugin/custom_commands_file.cpp)
