# The settings reader alone: its unit, with the simulator access layer and the host's log.
aerolocution_add_fuzzer(settings LIBS aerolocution_sim aerolocution_host)
target_sources(settings PRIVATE ${PROJECT_SOURCE_DIR}/src/plugin/plugin_options.cpp)
