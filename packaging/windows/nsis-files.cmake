# Writes the installer's file list from a staged install:
#   cmake -DSTAGE=<folder> -DOUT=<file.nsh> -P nsis-files.cmake
# It defines QUORVANE_INSTALL_FILES (File lines), QUORVANE_REMOVE_FILES
# (Delete lines, then RMDir for each folder, deepest first) and
# QUORVANE_ESTIMATED_SIZE (the files' size in KiB, rounded up). Listing the
# files here keeps the uninstaller from removing anything it did not install.
if(NOT IS_DIRECTORY "${STAGE}" OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DSTAGE=<folder> -DOUT=<file.nsh> -P nsis-files.cmake")
endif()

file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT _files)
if(NOT _files)
  message(FATAL_ERROR "${STAGE} is empty")
endif()

# NSIS expands $ in strings; a file name keeps its own.
function(_nsis_string out text)
  string(REPLACE "$" "$$" text "${text}")
  if(text MATCHES "[\"\r\n]")
    message(FATAL_ERROR "file name not representable in the installer: ${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(_install "")
set(_remove "")
set(_dirs "")
set(_bytes 0)
set(_current_dir "-")
foreach(_file ${_files})
  get_filename_component(_dir "${_file}" DIRECTORY)
  file(SIZE "${STAGE}/${_file}" _size)
  math(EXPR _bytes "${_bytes} + ${_size}")
  string(REPLACE "/" "\\" _win "${_file}")
  _nsis_string(_win "${_win}")
  _nsis_string(_source "${STAGE}/${_file}")
  if(NOT _dir STREQUAL _current_dir)
    set(_current_dir "${_dir}")
    if(_dir STREQUAL "")
      string(APPEND _install "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(REPLACE "/" "\\" _windir "${_dir}")
      _nsis_string(_windir "${_windir}")
      string(APPEND _install "  SetOutPath \"$INSTDIR\\${_windir}\"\n")
    endif()
  endif()
  string(APPEND _install "  File \"${_source}\"\n")
  string(APPEND _remove "  Delete \"$INSTDIR\\${_win}\"\n")
  # Every folder on the way, so that nested ones are removed too.
  while(NOT _dir STREQUAL "")
    list(APPEND _dirs "${_dir}")
    get_filename_component(_dir "${_dir}" DIRECTORY)
  endwhile()
endforeach()

# Deepest first: a folder is empty only once the folders in it are gone.
list(REMOVE_DUPLICATES _dirs)
list(SORT _dirs ORDER DESCENDING)
foreach(_dir ${_dirs})
  string(REPLACE "/" "\\" _windir "${_dir}")
  _nsis_string(_windir "${_windir}")
  string(APPEND _remove "  RMDir \"$INSTDIR\\${_windir}\"\n")
endforeach()

math(EXPR _kib "(${_bytes} + 1023) / 1024")
file(WRITE "${OUT}"
  "; Made by nsis-files.cmake from ${STAGE}\n"
  "!define QUORVANE_ESTIMATED_SIZE ${_kib}\n"
  "!macro QUORVANE_INSTALL_FILES\n${_install}!macroend\n"
  "!macro QUORVANE_REMOVE_FILES\n${_remove}!macroend\n")
