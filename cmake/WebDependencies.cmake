# The web page's dependencies: the libraries that scripts/web_deps.sh built with emscripten into
# FLATLIFE_WEB_DEPS, the header-only ones linked in from the machine, and emscripten's own OpenAL,
# WebGL 2 (OpenGL ES 3.0) and EGL. The targets carry the names the native build finds, so the
# libraries of the game link the same way in both.
set(FLATLIFE_WEB_DEPS "" CACHE PATH "Folder of the web page's libraries (scripts/web_deps.sh prints it)")
if(NOT EXISTS "${FLATLIFE_WEB_DEPS}/.complete")
  message(FATAL_ERROR "FLATLIFE_WEB_DEPS must name a folder that scripts/web_deps.sh built; ./web does both")
endif()
set(web_include ${FLATLIFE_WEB_DEPS}/include)
set(web_lib ${FLATLIFE_WEB_DEPS}/lib)

function(fl_web_target name)
  cmake_parse_arguments(A "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${A_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${A_LIBS}" INTERFACE_LINK_OPTIONS "${A_OPTIONS}")
endfunction()

add_library(Threads::Threads INTERFACE IMPORTED)
fl_web_target(nlohmann_json::nlohmann_json INCLUDES ${web_include})
fl_web_target(glm::glm INCLUDES ${web_include})
fl_web_target(SQLite::SQLite3 INCLUDES ${web_include} LIBS ${web_lib}/libsqlite3.a)
fl_web_target(Freetype::Freetype INCLUDES ${web_include}/freetype2 LIBS ${web_lib}/libfreetype.a)
fl_web_target(PkgConfig::BULLET INCLUDES ${web_include}/bullet
  LIBS ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
# emscripten's own SDL 1 headers sit on its system path; ours come first as a plain include folder.
fl_web_target(SDL2::SDL2 LIBS ${web_lib}/libSDL2.a)
set_property(TARGET SDL2::SDL2 PROPERTY INTERFACE_COMPILE_OPTIONS -I${web_include}/SDL2 -I${web_include})
fl_web_target(OpenAL::OpenAL OPTIONS -lopenal)
fl_web_target(PkgConfig::GLES OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
fl_web_target(PkgConfig::EGL)
set(STB_INCLUDE_DIR ${web_include}/stb)
# The fonts travel in the page's data, under this folder of its file system.
set(FLATLIFE_NATIVE_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(FLATLIFE_FONT_DIR /fonts)
