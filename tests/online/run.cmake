# Online play through a real server: starts pawtallow-server of its own on a loopback port that the server
# picks (it prints the port), runs the players' scripts against it one after another, each on a data folder
# of its own, and stops the server by its process id, also when a script fails.
#   first_player:  the prepared save "after-tutorial" on device A
#   second_player: the same save on device B, another player
#   second_device: device C, empty but for a copy of device A's player-id file
#   server_down:   device A again, once the server has stopped
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND sh -c "'${SERVER}' --listen 127.0.0.1:0 --database 'sqlite3:${WORK}/server.sqlite' \
  > '${WORK}/server.out' 2> '${WORK}/server.err' & echo $! > '${WORK}/server.pid'")
file(READ ${WORK}/server.pid pid)
string(STRIP "${pid}" pid)

set(port "")
foreach(attempt RANGE 200)
  if(EXISTS ${WORK}/server.out)
    file(READ ${WORK}/server.out listening)
    if(listening MATCHES "listening on 127\\.0\\.0\\.1:([0-9]+)")
      set(port ${CMAKE_MATCH_1})
      break()
    endif()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
endforeach()

function(stop_and_fail message)
  execute_process(COMMAND kill ${pid} ERROR_QUIET)
  message(FATAL_ERROR "${message}")
endfunction()

if(port STREQUAL "")
  file(READ ${WORK}/server.err server_errors)
  stop_and_fail("the server did not start: ${server_errors}")
endif()

function(play device script)
  execute_process(COMMAND ${DRIVER} --data ${WORK}/${device} --seed 1 --now 2026-12-29T10:00:00Z
                          --server http://127.0.0.1:${port} ${SCRIPTS}/${script}.txt
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  file(WRITE ${WORK}/${script}.jsonl "${output}")
  if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failures "${output}")
    stop_and_fail("${script} failed (${result}):\n${failures}\n${errors}")
  endif()
endfunction()

file(COPY ${SAVES}/after-tutorial/ DESTINATION ${WORK}/a)
file(COPY ${SAVES}/after-tutorial/ DESTINATION ${WORK}/b)
play(a first_player)
play(b second_player)
file(MAKE_DIRECTORY ${WORK}/c)
file(COPY ${WORK}/a/player-id DESTINATION ${WORK}/c)
play(c second_device)
execute_process(COMMAND kill ${pid})
foreach(attempt RANGE 200)
  execute_process(COMMAND kill -0 ${pid} RESULT_VARIABLE running ERROR_QUIET)
  if(NOT running EQUAL 0)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
endforeach()
# The stopped server's port refuses every connection.
play(a server_down)
