# cmake --install puts the game where a Linux system keeps games: the program in games/, its data
# under share/games/bowhold, the menu entry, the icon in the hicolor sizes and the AppStream
# metadata under share/. The fonts come from the system (fonts-dejavu-core). CPack makes a .deb.

set(BOWHOLD_INSTALL_BINDIR "games" CACHE STRING "Where the program goes, under the prefix")
set(BOWHOLD_INSTALL_DATADIR "share/games/bowhold" CACHE STRING "Where the game's data goes, under the prefix")

# The program finds its data from where it is, so a moved prefix keeps working.
file(RELATIVE_PATH BOWHOLD_DATA_FROM_BINDIR "/${BOWHOLD_INSTALL_BINDIR}" "/${BOWHOLD_INSTALL_DATADIR}/data")
target_compile_definitions(bowhold_content PRIVATE BOWHOLD_DATA_FROM_BINDIR="${BOWHOLD_DATA_FROM_BINDIR}")

set(BOWHOLD_APP_ID org.bowhold.Bowhold)

install(TARGETS bowhold RUNTIME DESTINATION ${BOWHOLD_INSTALL_BINDIR})
install(DIRECTORY content/data/ DESTINATION ${BOWHOLD_INSTALL_DATADIR}/data FILES_MATCHING PATTERN "*.json")
install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/hicolor" DESTINATION share/icons)

# The menu entry names the program by its full path (not every PATH holds games/), so it is
# written at install time, when the prefix is known (CPack installs under its own).
set(desktop "${CMAKE_BINARY_DIR}/packaging/${BOWHOLD_APP_ID}.desktop")
install(CODE "
  set(BOWHOLD_INSTALL_EXE \"\${CMAKE_INSTALL_PREFIX}/${BOWHOLD_INSTALL_BINDIR}/bowhold\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/bowhold.desktop.in\" \"${desktop}\" @ONLY)
")
install(FILES "${desktop}" DESTINATION share/applications)

configure_file(packaging/${BOWHOLD_APP_ID}.metainfo.xml.in packaging/${BOWHOLD_APP_ID}.metainfo.xml @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${BOWHOLD_APP_ID}.metainfo.xml" DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bowhold)
set(CPACK_PACKAGE_VENDOR "The Bowhold developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view castle defence with archers on the wall")
set(CPACK_PACKAGE_DESCRIPTION "Skeletons, mages, bombers, robots, bosses and a witch come in timed waves; \
the archers on your wall shoot by themselves and you help with taps, swipes, boosters and specials. \
A story campaign, game modes, mini-games and a shop. In English and Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Bowhold developers <bowhold@localhost>")
# Library dependencies as dpkg-shlibdeps finds them in the program; the fonts it opens by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
