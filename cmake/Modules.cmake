# vz_module(NAME [DEPS target...] [BACKENDS target...])
# A static library vz_NAME from every .cpp below the calling directory. DEPS are engine
# modules its headers use (passed on to whatever links it); BACKENDS are the libraries it
# wraps (SDL2, Box2D), linked PRIVATE so their headers stay inside the module.
function(vz_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;BACKENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "/web/[^/]*\\.cpp$")  # the browser build's own parts
  endif()
  add_library(vz_${name} STATIC ${sources})
  target_include_directories(vz_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(vz_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_BACKENDS})
endfunction()

# vz_test(NAME [DEPS target...])
# A GoogleTest executable test_NAME from every .cpp in the calling directory,
# registered with CTest. Tests run with the source root as working directory
# and VZ_BUILD_DIR pointing at the build tree (for the game binary).
function(vz_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "test group ${name} has no sources yet")
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    VZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VZ_BUILD_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" DISCOVERY_TIMEOUT 60)
endfunction()

# vz_check_headers(DIRS dir... LIBS target...)
# An object library that compiles every header below DIRS in a file of its own (one
# generated .cpp per header, never batched), so a header that leans on what an earlier
# include happened to bring in fails the build. LIBS give the include paths and flags.
function(vz_check_headers)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    foreach(header ${headers})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
      string(MAKE_C_IDENTIFIER ${relative} name)
      set(source ${PROJECT_BINARY_DIR}/header-check/${name}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${relative}\"\n")
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(vz_header_check OBJECT ${sources})
  set_target_properties(vz_header_check PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(vz_header_check PRIVATE ${ARG_LIBS})
  target_compile_definitions(vz_header_check PRIVATE
    VZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VZ_BUILD_DIR="${PROJECT_BINARY_DIR}")
endfunction()
