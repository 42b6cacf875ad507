# The compiler's run-time DLLs, which the program and Qt need beside them:
# sets QUORVANE_MINGW_RUNTIME_DLLS to their full paths.
include_guard(GLOBAL)
set(QUORVANE_MINGW_RUNTIME_DLLS)
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
  # The compiler echoes the bare name back when it has no such file.
  if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${_dll}")
  endif()
  get_filename_component(_path "${_path}" REALPATH)
  list(APPEND QUORVANE_MINGW_RUNTIME_DLLS "${_path}")
endforeach()
