# Settings that only make the build faster on small machines: a fast linker when one is there, and
# one precompiled header for the libraries and one for the tests (fl_precompile, called from Modules.cmake).
include(CheckLinkerFlag)

option(FLATLIFE_PCH "Precompile the standard, JSON, GLM and GoogleTest headers" ON)

# Eleven test executables and the game each take every library whole, so linking is a real share
# of a build; mold or lld do it in a fraction of the time of the default linker.
set(FLATLIFE_LINKER "auto" CACHE STRING "Linker for -fuse-ld (auto picks mold, then lld; default keeps the compiler's)")
if(FLATLIFE_LINKER STREQUAL "auto")
  foreach(ld mold lld)
    check_linker_flag(CXX "-fuse-ld=${ld}" FLATLIFE_HAVE_LD_${ld})
    if(FLATLIFE_HAVE_LD_${ld})
      add_link_options(-fuse-ld=${ld})
      break()
    endif()
  endforeach()
elseif(NOT FLATLIFE_LINKER STREQUAL "default")
  add_link_options(-fuse-ld=${FLATLIFE_LINKER})
endif()

# Nearly every file includes the reflection header, and with it nlohmann/json and GLM: parsing them
# once per target instead of once per file is most of what a precompiled header saves here.
set(FLATLIFE_PCH_HEADERS <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <vector> <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The first library (and the first test executable) of a configuration builds the header; the others
# reuse it, since they all compile with the same flags.
function(fl_precompile target kind)
  if(NOT FLATLIFE_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY FLATLIFE_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${FLATLIFE_PCH_HEADERS} ${ARGN})
    set_property(GLOBAL PROPERTY FLATLIFE_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# ccache reuses objects built against a precompiled header only when told that the header's
# macros and time stamps cannot change what it compiled.
if(FLATLIFE_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
