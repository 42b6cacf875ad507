# The Windows packages and the program's Windows resources; included from
# this folder's CMakeLists.txt in a Windows build tree.
# Tools: wine64 and wine (wine 8), makensis (nsis), zip and unzip, xvfb-run
# (xvfb, xauth), openbox, xdotool, xwininfo and xprop (x11-utils), file,
# strings (binutils), the cross objdump; wrestool (icoutils) for the
# resources. QUORVANE_RELEASE_SCREENSHOT=<png> in the environment keeps a
# picture of the installed program's window.
if(NOT TARGET quorvane)
  return()
endif()

find_program(QUORVANE_WINE64 NAMES wine64 PATHS /usr/lib/wine)
find_program(QUORVANE_WINESERVER NAMES wineserver PATHS /usr/lib/wine)
find_program(QUORVANE_WRESTOOL wrestool)
if(CMAKE_OBJDUMP)
  set(_quorvane_objdump ${CMAKE_OBJDUMP})
else()
  find_program(QUORVANE_MINGW_OBJDUMP x86_64-w64-mingw32-objdump)
  set(_quorvane_objdump ${QUORVANE_MINGW_OBJDUMP})
endif()
get_directory_property(_quorvane_version_text DIRECTORY ${PROJECT_SOURCE_DIR}/assets
                       DEFINITION QUORVANE_RC_VERSION_TEXT)

# Makes the installer and the zip (the program too, if it is out of date)
# for the test that needs them.
add_test(NAME release_windows_build
  COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target windows_installer windows_zip)
set_tests_properties(release_windows_build PROPERTIES
  LABELS release TIMEOUT 1200 FIXTURES_SETUP quorvane_windows_packages)

# Installs, starts, uninstalls under wine in a prefix of its own; then the
# zip from a read-only folder.
add_test(NAME release_windows_packages
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/windows_release_test.sh
          ${QUORVANE_WINE64} ${QUORVANE_WINESERVER} ${_quorvane_objdump}
          ${PROJECT_BINARY_DIR}/quorvane-${_quorvane_version_text}-setup.exe
          ${PROJECT_BINARY_DIR}/quorvane-${_quorvane_version_text}-win64.zip
          ${_quorvane_version_text} ${QUORVANE_PUBLISHER_SITE})
set_tests_properties(release_windows_packages PROPERTIES LABELS release TIMEOUT 600
  FIXTURES_REQUIRED quorvane_windows_packages)

add_test(NAME windows_exe_resources
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/windows_resources_test.sh
          ${QUORVANE_WRESTOOL} $<TARGET_FILE:quorvane> ${PROJECT_SOURCE_DIR}/assets/windows
          ${_quorvane_version_text})
set_tests_properties(windows_exe_resources PROPERTIES LABELS unit)
