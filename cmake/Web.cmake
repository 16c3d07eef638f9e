# The browser build of the game (emscripten; see ./web): build-web/index.html with its
# script, WebAssembly and packed files. Included by app/CMakeLists.txt.
set(VZ_WEB_DIR ${PROJECT_SOURCE_DIR}/platform/app/web)
set(VZ_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set_target_properties(varzeon PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_options(varzeon PRIVATE
  # The windowed loop keeps its shape and hands each pass back to the page (BrowserPage.h).
  # (Every call that may lead there is made resumable: the engine's try blocks make indirect
  # calls of the calls inside them, so Asyncify cannot be told to ignore those.) Optimised for
  # size when linking, which keeps the page's files under 12 MB.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -Oz
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=FS -sEXPORTED_FUNCTIONS=_main,_vz_web_page_hidden
  -lidbfs.js -sMINIFY_HTML=0
  "SHELL:--js-library ${VZ_WEB_DIR}/library.js"
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/app/web/shell.html" "SHELL:--pre-js ${VZ_WEB_DIR}/page.js"
  # The content, the replays the browser tests play, and the font the desktop takes from the system.
  # (SHELL: keeps CMake from merging the repeated option)
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/scenarios/replays@/replays"
  "SHELL:--preload-file ${VZ_WEB_FONT}@${VZ_WEB_FONT}")
# The page around the canvas is the game's own (its title and words), kept in app/ with its names.
set_property(TARGET varzeon APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/shell.html ${VZ_WEB_DIR}/page.js
  ${VZ_WEB_DIR}/library.js)
# Packed files are read at link time: a changed picture or replay links the page again.
file(GLOB_RECURSE VZ_WEB_PACKED CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*
  ${PROJECT_SOURCE_DIR}/tests/scenarios/replays/*)
set_property(TARGET varzeon APPEND PROPERTY LINK_DEPENDS ${VZ_WEB_PACKED})
