# Runs one play script with the driver on a fresh data folder, or on a copy of a prepared save when the
# script's first line is "# save: NAME". Fails when the driver exits non-zero.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^# save: ([a-z-]+)")
  file(COPY ${SAVES}/${CMAKE_MATCH_1}/ DESTINATION ${WORK}/data)
else()
  file(MAKE_DIRECTORY ${WORK}/data)
endif()
execute_process(COMMAND ${DRIVER} --data ${WORK}/data --seed 1 --now 2026-12-29T10:00:00Z ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(WRITE ${WORK}/answers.jsonl "${output}")
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failures "${output}")
  message(FATAL_ERROR "${SCRIPT} failed (${result}):\n${failures}\n${errors}")
endif()
