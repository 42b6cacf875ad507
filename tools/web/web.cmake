# The web build: programs for the page are linked with the settings below;
# test programs without the toolkit run under node (see CMakeLists.txt).

# quorvane_web_program(TARGET): links TARGET as the page loads it.
function(quorvane_web_program target)
  target_link_options(${target} PRIVATE
    # Only the page runs it; no code for node or workers.
    "SHELL:-s ENVIRONMENT=web"
    # The page's Content-Security-Policy allows compiling WebAssembly and
    # nothing else: no JavaScript is made from strings at run time.
    "SHELL:-s DYNAMIC_EXECUTION=0"
    # What Qt's own qt_add_executable would add: the string conversions its
    # platform plugin calls through the module, and room for the start-up.
    "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16"
    "SHELL:-s INITIAL_MEMORY=50MB")
endfunction()

# Engine tests allocate as they go: the heap grows under node as it would
# natively.
function(quorvane_node_test_program target)
  target_link_options(${target} PRIVATE "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s ENVIRONMENT=node")
endfunction()

# The files of the page besides the program, as packaging/web has them.
set(QUORVANE_WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/packaging/web)
set(QUORVANE_WEB_STATIC_FILES quorvane-page.js page.css)

# quorvane_web_site(NAME PROGRAM DIR): target NAME writes the static site of
# PROGRAM (a quorvane_web_program) into DIR: the page, its loader, styles,
# manifest, icons, the service worker, the program as quorvane.js and
# quorvane.wasm whatever the target is called, and the credits and licences
# under doc/.
function(quorvane_web_site name program dir)
  set(_page ${QUORVANE_WEB_PAGE_DIR})
  set(_files index.html quorvane.js quorvane.wasm ${QUORVANE_WEB_STATIC_FILES}
      manifest.webmanifest icon-32.png icon-192.png icon-512.png)
  # What the service worker keeps for offline play: every file but itself,
  # and the folder's own address, which serves index.html.
  set(_list "\"./\"")
  foreach(_f IN LISTS _files)
    string(APPEND _list ", \"${_f}\"")
  endforeach()
  set(QUORVANE_WEB_FILES_JS "[${_list}]")
  set(QUORVANE_WINDOW_TITLE "Quorvane v${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
  get_directory_property(QUORVANE_VERSION_TEXT DIRECTORY ${PROJECT_SOURCE_DIR}/assets
                         DEFINITION QUORVANE_RC_VERSION_TEXT)
  set(_gen ${CMAKE_CURRENT_BINARY_DIR}/${name}-generated)
  configure_file(${_page}/index.html.in ${_gen}/index.html @ONLY)
  configure_file(${_page}/sw.js.in ${_gen}/sw.js @ONLY)
  configure_file(${_page}/manifest.webmanifest.in ${_gen}/manifest.webmanifest @ONLY)
  set(_static)
  foreach(_f IN LISTS QUORVANE_WEB_STATIC_FILES)
    list(APPEND _static ${_page}/${_f})
  endforeach()
  # The credits and licences travel with the program, under doc/; the game
  # never loads them.
  execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
                  OUTPUT_VARIABLE QUORVANE_QT_SOURCE_VERSION ERROR_QUIET)
  if(NOT QUORVANE_QT_SOURCE_VERSION MATCHES "^${Qt6_VERSION}\\+")
    set(QUORVANE_QT_SOURCE_VERSION "${Qt6_VERSION}+dfsg")
  endif()
  configure_file(${_page}/qt-readme.txt.in ${_gen}/qt-readme.txt @ONLY)
  set(_licences /usr/share/common-licenses)
  set(_qt_copyright /usr/share/doc/libqt6core6/copyright)
  set(_emscripten_copyright /usr/share/doc/emscripten/copyright)
  foreach(_file ${_licences}/LGPL-3 ${_licences}/GPL-3 ${_qt_copyright} ${_emscripten_copyright})
    if(NOT EXISTS ${_file})
      message(FATAL_ERROR "${_file} is missing; it is carried with the site")
    endif()
  endforeach()
  set(_fonts ${PROJECT_SOURCE_DIR}/assets/fonts)
  set(_icons ${PROJECT_SOURCE_DIR}/assets/icons)
  set(_program_dir $<TARGET_FILE_DIR:${program}>)
  set(_program_base $<TARGET_FILE_BASE_NAME:${program}>)
  add_custom_command(OUTPUT ${dir}/index.html ${dir}/quorvane.wasm
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${_gen}/index.html ${_gen}/sw.js ${_gen}/manifest.webmanifest
            ${_static} ${dir}/
    COMMAND ${CMAKE_COMMAND} -E copy ${_icons}/quorvane-32.png ${dir}/icon-32.png
    COMMAND ${CMAKE_COMMAND} -E copy ${_icons}/quorvane-192.png ${dir}/icon-192.png
    COMMAND ${CMAKE_COMMAND} -E copy ${_icons}/quorvane-512.png ${dir}/icon-512.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/doc/fonts ${dir}/doc/qt ${dir}/doc/emscripten
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/CREDITS.md ${dir}/doc/
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/packaging/copyright ${dir}/doc/copyright.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${_fonts}/LICENSE-LiberationSans.txt ${_fonts}/LICENSE-DejaVuSans.txt
            ${dir}/doc/fonts/
    COMMAND ${CMAKE_COMMAND} -E copy ${_gen}/qt-readme.txt ${dir}/doc/qt/README.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${_licences}/LGPL-3 ${dir}/doc/qt/LGPL-3.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${_licences}/GPL-3 ${dir}/doc/qt/GPL-3.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${_qt_copyright} ${dir}/doc/qt/copyright.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${_emscripten_copyright} ${dir}/doc/emscripten/copyright.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${_program_dir}/${_program_base}.js ${dir}/quorvane.js
    COMMAND ${CMAKE_COMMAND} -E copy ${_program_dir}/${_program_base}.wasm ${dir}/quorvane.wasm
    DEPENDS ${program} ${_gen}/index.html ${_gen}/sw.js ${_gen}/manifest.webmanifest ${_static}
            ${_gen}/qt-readme.txt ${PROJECT_BINARY_DIR}/packaging/copyright
            ${_icons}/quorvane-32.png ${_icons}/quorvane-192.png ${_icons}/quorvane-512.png
    COMMENT "Writing the site of ${program} to ${dir}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${dir}/index.html ${dir}/quorvane.wasm)
endfunction()
