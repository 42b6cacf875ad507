# Running this build's Windows programs under wine, on the build machine:
# ctest starts each test program through wine-run.sh (the cross-compiling
# emulator), which puts Qt's and the compiler's DLL folders on wine's path.
# The tests share one wine prefix in the build tree, which a ctest run makes
# fresh before its first test and removes after its last (tests/CMakeLists.txt).

include(${CMAKE_CURRENT_LIST_DIR}/mingw-runtime.cmake)

set(QUORVANE_QT_PREFIX "${QT6_INSTALL_PREFIX}")
set(_dirs "${QUORVANE_QT_PREFIX}/${QT6_INSTALL_BINS}")
foreach(_dll ${QUORVANE_MINGW_RUNTIME_DLLS})
  get_filename_component(_dir "${_dll}" DIRECTORY)
  list(APPEND _dirs "${_dir}")
endforeach()
list(REMOVE_DUPLICATES _dirs)
# WINEPATH takes Windows paths; wine shows the root file system as drive Z:.
set(QUORVANE_WINEPATH)
foreach(_dir ${_dirs})
  string(REPLACE "/" "\\" _dir "Z:${_dir}")
  list(APPEND QUORVANE_WINEPATH "${_dir}")
endforeach()

set(QUORVANE_WINEPREFIX "${CMAKE_BINARY_DIR}/wine")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(QUORVANE_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVANE_WINE_RUN})
