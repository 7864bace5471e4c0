# Helpers that keep the top-level list short: each library is every .cpp of its folders.
include(${CMAKE_CURRENT_LIST_DIR}/BuildSpeed.cmake)

# Warnings as errors in the presets and CI, where the compiler is known; a plain configure on
# another compiler only warns, so a new false positive never stops someone building the game.
option(FLATLIFE_WERROR "Treat compiler warnings as errors" OFF)

function(fl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<BOOL:${FLATLIFE_WERROR}>:-Werror>)
  # The web build's clang 14 has only the experimental coroutine library, takes a routine that
  # starts its own next pass for endless recursion, and reads the page's inline JavaScript ($0)
  # as an extension.
  if(EMSCRIPTEN)
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine -Wno-infinite-recursion
      -Wno-dollar-in-identifier-extension)
  endif()
endfunction()

# Links a target against libraries; each library names its own dependencies, so the linker pulls
# in what is used.
function(fl_link target)
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep})
      target_link_libraries(${target} PRIVATE ${dep})
    endif()
  endforeach()
endfunction()

# Every .cpp below the given folders of the tree.
function(fl_sources_of out)
  set(sources "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    # The web page's back end (a browser/ folder of an engine module) builds only into the page.
    if(NOT EMSCRIPTEN)
      list(FILTER found EXCLUDE REGEX "/src/platform/[^/]+/browser/")
    endif()
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(fl_library name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS;LIBS" ${ARGN})
  fl_sources_of(sources ${A_DIRS})
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_include_directories(${name} SYSTEM PUBLIC ${STB_INCLUDE_DIR})
  target_compile_definitions(${name} PUBLIC FLATLIFE_FONT_DIR="${FLATLIFE_FONT_DIR}")
  target_link_libraries(${name} PUBLIC ${A_DEPS} ${A_LIBS})
  fl_warnings(${name})
  fl_precompile(${name} library)
endfunction()

# One test executable per group of test folders, run by CTest under its label.
function(fl_tests name)
  cmake_parse_arguments(A "" "LABEL" "DIRS;DEPS;SOURCES" ${ARGN})
  fl_sources_of(sources ${A_DIRS})
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
  # The tests run natively; the page has its own, in a browser (tests/web).
  if(NOT sources OR EMSCRIPTEN)
    return()
  endif()
  add_executable(${name} ${sources} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  fl_link(${name} ${A_DEPS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  fl_warnings(${name})
  fl_precompile(${name} tests <gtest/gtest.h> <gmock/gmock.h>)
  # One CTest entry per executable: its cases share one process (and the assets it makes),
  # which keeps a whole run short on small machines.
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # The games the tests run keep their sounds in the build's own cache folder, never the player's.
  set_tests_properties(${name} PROPERTIES LABELS ${A_LABEL}
    ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
endfunction()
