# Runs "aerolocution-host run" on a script and fails unless it exits with EXPECTED_STATUS.
execute_process(COMMAND ${PROGRAM} run --plugin ${PLUGIN} --script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}\n${output}${errors}")
endif()
