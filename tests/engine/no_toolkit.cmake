# Fails when any engine source includes or names Qt.
file(GLOB_RECURSE sources ${ENGINE_DIR}/*)
foreach(f ${sources})
  file(STRINGS ${f} hits REGEX "#[ \t]*include[ \t]*[<\"]Q|Qt6|QT_")
  if(hits)
    message(FATAL_ERROR "${f} names the toolkit: ${hits}")
  endif()
endforeach()
