# Runs "aerolocution-host run" on the real plug-in in a simulator folder of its own, made
# afresh under FOLDER with the settings file SETTINGS (JSON text), and checks that it exits
# with status 0, prints what matches EXPECT, and leaves the settings file matching
# EXPECT_SETTINGS.
file(REMOVE_RECURSE ${FOLDER})
set(plugin_folder ${FOLDER}/Resources/plugins/Aerolocution)
file(MAKE_DIRECTORY ${plugin_folder}/lin_x64 ${FOLDER}/Output/preferences)
file(CREATE_LINK ${PLUGIN} ${plugin_folder}/lin_x64/Aerolocution.xpl SYMBOLIC)
file(CREATE_LINK ${DATA} ${plugin_folder}/data SYMBOLIC)
file(WRITE ${FOLDER}/Output/preferences/aerolocution.json "${SETTINGS}")
execute_process(COMMAND ${PROGRAM} run --plugin ${plugin_folder}/lin_x64/Aerolocution.xpl --aircraft ${AIRCRAFT}
                        --script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${output}${errors}")
endif()
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "the output does not match ${EXPECT}\n${output}")
endif()
file(READ ${FOLDER}/Output/preferences/aerolocution.json settings)
if(NOT settings MATCHES "${EXPECT_SETTINGS}")
  message(FATAL_ERROR "the settings file does not match ${EXPECT_SETTINGS}\n${settings}")
endif()
