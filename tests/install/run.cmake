# Installs the build into a fresh prefix and plays the installed driver from the root folder, with no
# PAWTALLOW_ASSETS, on a copy of a prepared save: the installed tree must carry everything the game reads.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --strip RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing failed (${result}):\n${errors}")
endif()

foreach(file bin/pawtallow bin/pawtallow-drive bin/pawtallow-server share/pawtallow/assets/settings.json
             share/applications/pawtallow.desktop share/icons/hicolor/scalable/apps/pawtallow.svg
             share/icons/hicolor/256x256/apps/pawtallow.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the installed tree lacks ${file}")
  endif()
endforeach()

# The menu entry starts the game by the name it is installed under and shows the icon installed beside it.
file(STRINGS ${prefix}/share/applications/pawtallow.desktop entry)
foreach(line "Exec=pawtallow" "Icon=pawtallow" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

# A returning player reaches the hotel, which needs the tables, the fonts, the sprites and the models.
file(COPY ${SAVES}/after-tutorial/ DESTINATION ${WORK}/data)
file(WRITE ${WORK}/script.txt "until /scene \"Game\" 15\nexpect /ftueDone true\nwait 1\nshot ${WORK}/game.png\nquit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PAWTALLOW_ASSETS ${prefix}/bin/pawtallow-drive
                        --data ${WORK}/data --seed 1 --now 2026-12-29T10:00:00Z ${WORK}/script.txt
                WORKING_DIRECTORY / RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed driver failed (${result}):\n${output}\n${errors}")
endif()
# The build's own asset folder stays a fallback of the binary: the log names the folder really read.
string(FIND "${errors}" "assets are read from ${prefix}/share/pawtallow/assets" from_prefix)
if(from_prefix EQUAL -1)
  message(FATAL_ERROR "the installed driver did not read the installed assets:\n${errors}")
endif()
