# The browser build of the game (emscripten; see ./web): build-web/index.html with its
# script, WebAssembly and packed files. Included by app/CMakeLists.txt.
set(VZ_WEB_DIR ${PROJECT_SOURCE_DIR}/platform/app/web)
set(VZ_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(VZ_WEB_PACKED_DIR ${CMAKE_BINARY_DIR}/packed)
set_target_properties(varzeon PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_options(varzeon PRIVATE
  # The windowed loop keeps its shape and hands each pass back to the page (BrowserPage.h).
  # Every call that may lead there is made resumable (the engine's try blocks make indirect
  # calls of the calls inside them, so Asyncify cannot be told to ignore those), but for the
  # libraries, which are never on the stack when the loop hands over (it does so only between
  # frames): Box2D, JSON, the C++ library, FreeType, Vorbis and Ogg, zlib, stb_image, SDL_ttf,
  # SDL_image and SDL_mixer (asyncify-remove.json; 0.76 MB less WebAssembly). Optimised for
  # size when linking.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_REMOVE=@${VZ_WEB_DIR}/asyncify-remove.json -Oz
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=FS -sEXPORTED_FUNCTIONS=_main,_vz_web_page_hidden
  -lidbfs.js -sMINIFY_HTML=0
  "SHELL:--js-library ${VZ_WEB_DIR}/library.js"
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/app/web/shell.html" "SHELL:--pre-js ${VZ_WEB_DIR}/page.js"
  # The content, the replays the browser tests play, and the font the desktop takes from the system
  # (the content and the font as tools/web/pack-content.py makes them smaller, see below).
  # (SHELL: keeps CMake from merging the repeated option)
  "SHELL:--preload-file ${VZ_WEB_PACKED_DIR}/content@/content"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/scenarios/replays@/replays"
  "SHELL:--preload-file ${VZ_WEB_PACKED_DIR}/font.ttf@${VZ_WEB_FONT}")
# The page around the canvas is the game's own (its title and words), kept in app/ with its names.
set_property(TARGET varzeon APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/shell.html ${VZ_WEB_DIR}/page.js
  ${VZ_WEB_DIR}/library.js ${VZ_WEB_DIR}/asyncify-remove.json)
# Packed files are read at link time: a changed picture or replay links the page again.
# The content is packed with the spaces of its JSON files taken out and the font cut down to
# the characters the game shows (about 1 MB less in all; the distribution's python3 has the
# font tools ./web installs).
file(GLOB_RECURSE VZ_WEB_CONTENT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
file(GLOB_RECURSE VZ_WEB_REPLAYS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scenarios/replays/*)
find_program(VZ_WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(OUTPUT ${VZ_WEB_PACKED_DIR}/font.ttf
  COMMAND ${VZ_WEB_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/pack-content.py ${PROJECT_SOURCE_DIR}/content ${VZ_WEB_FONT}
          ${VZ_WEB_PACKED_DIR}
  DEPENDS ${VZ_WEB_CONTENT} ${PROJECT_SOURCE_DIR}/tools/web/pack-content.py
  COMMENT "Packing the content for the page")
add_custom_target(vz_web_packed DEPENDS ${VZ_WEB_PACKED_DIR}/font.ttf)
add_dependencies(varzeon vz_web_packed)
set_property(TARGET varzeon APPEND PROPERTY LINK_DEPENDS ${VZ_WEB_PACKED_DIR}/font.ttf ${VZ_WEB_REPLAYS})
