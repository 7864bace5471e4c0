# Installing the game as a desktop expects one: the binary, its menu entry, its icons at every
# size (drawn by the game's own picture code at build time), its AppStream description and its
# manual page; and a Debian package of the same, depending on the runtime packages it links.
include(GNUInstallDirs)

set(FLATLIFE_APP_ID org.example.flatlife)
set(dist ${CMAKE_SOURCE_DIR}/dist)
set(made ${CMAKE_BINARY_DIR}/dist)

add_executable(game_icons tools/game_icons.cpp)
fl_link(game_icons fl_assets)
fl_warnings(game_icons)
add_custom_command(OUTPUT ${made}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${made}/icons
  COMMAND game_icons ${made}/icons ${FLATLIFE_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${made}/icons.stamp
  DEPENDS game_icons COMMENT "Drawing the game's icons")
# The manual page goes out compressed, as Debian keeps them; -n leaves no time stamp in it, so
# the same page makes the same bytes.
configure_file(${dist}/flatlife.6 ${made}/flatlife.6 @ONLY)
add_custom_command(OUTPUT ${made}/flatlife.6.gz
  COMMAND gzip -9 -n -c ${made}/flatlife.6 > ${made}/flatlife.6.gz
  DEPENDS ${made}/flatlife.6 COMMENT "Compressing the manual page")
configure_file(${dist}/${FLATLIFE_APP_ID}.metainfo.xml ${made}/${FLATLIFE_APP_ID}.metainfo.xml @ONLY)
add_custom_target(flatlife_dist ALL DEPENDS ${made}/icons.stamp ${made}/flatlife.6.gz)

install(TARGETS flatlife RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dist}/${FLATLIFE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${made}/${FLATLIFE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${made}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${made}/flatlife.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flatlife)
set(CPACK_PACKAGE_VENDOR "The flatlife developers")
set(CPACK_PACKAGE_CONTACT "The flatlife developers <flatlife@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player, first-person life simulation: keep four needs up in a small flat and earn\n"
    "money online with streams, videos, clips, a slot machine and bank deposits. In English and\n"
    "Russian, with keyboard and mouse, a game controller or touch.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY flatlife)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The shared libraries it links are found by dpkg-shlibdeps; what it opens at run time is named:
# SDL and OpenAL (opened by the modes that draw and play, src/platform/libs; SDL_ResetHint came
# with SDL 2.24), the Mesa drivers behind GL ES and EGL, and the font every text is set in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.24.0), libopenal1 (>= 1:1.19), libegl-mesa0, libgl1-mesa-dri, fonts-dejavu-core")
include(CPack)
