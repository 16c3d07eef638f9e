# The browser build links the libraries tools/web/libraries.sh built (./web passes their prefix).
# SDL2_image reads PNG with stb_image there, yet its package file still asks for libpng:
# an empty stand-in answers it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
# Built static only, their packages name the targets *-static; the game links the plain names.
find_package(SDL2 REQUIRED)
foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
# The engine reports bad content, saves and scripts by exceptions; emscripten ignores them
# unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
