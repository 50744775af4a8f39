# Installing the game where Linux games go, and the Debian package made from that install.
#
#   bin/raxbane                         the game (build/game, renamed)
#   share/raxbane/dat/...               generated pictures, sounds and music, and the stage files
#   share/applications/raxbane.desktop  the desktop menu entry
#   share/icons/hicolor/NxN/apps/raxbane.png
#   share/man/man6/raxbane.6.gz
#   share/doc/raxbane/settings.ini      the example settings file
#
# The game looks for share/raxbane/dat beside its own bin/ folder, so a package unpacked
# anywhere runs as it is.

install(PROGRAMS $<TARGET_FILE:game> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME raxbane)
# install(PROGRAMS) is not stripped by install/strip or cpack; the renamed game is stripped here.
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/raxbane\")
    endif()")
endif()

# The build's stamps and placeholders are not data.
install(DIRECTORY ${CMAKE_BINARY_DIR}/dat DESTINATION ${CMAKE_INSTALL_DATADIR}/raxbane
        PATTERN ".*" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/raxbane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# An example settings file with every setting explained; a player copies it to ~/.config/raxbane/.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/settings.ini DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page, compressed as Debian keeps them (no name or time stamp: the same bytes every build).
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(GAME_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/raxbane.6.gz)
  add_custom_command(OUTPUT ${GAME_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_SOURCE_DIR}/packaging/raxbane.6 > ${GAME_MAN_PAGE}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/raxbane.6
    COMMENT "Compressing the manual page")
  add_custom_target(man_page ALL DEPENDS ${GAME_MAN_PAGE})
else()
  set(GAME_MAN_PAGE ${CMAKE_SOURCE_DIR}/packaging/raxbane.6)
endif()
install(FILES ${GAME_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icons are painted by artgen with the rest of the pictures.
if(TARGET artgen)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons PATTERN ".*" EXCLUDE)
endif()

# ---------------------------------------------------------------- the Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME raxbane)
set(CPACK_PACKAGE_VENDOR "Raxbane developers")
set(CPACK_PACKAGE_CONTACT "Raxbane developers <raxbane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view sword action game: five stages, four endings")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player, side-view 2-D action game. A sword-wielding heroine fights through five \
stages, three timed sections of scheduled enemies each and then a boss, to one of four endings \
chosen by how many enemies she defeated. Keyboard or game pad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the game links against are found by dpkg-shlibdeps (SDL2, SDL2_ttf,
# libpng, libvorbisfile, fontconfig, the C and C++ run-times); the Japanese font the menus are
# written in is named here, since nothing links against it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-vlgothic | fonts-noto-cjk")
# Only what the install rules above put in: no tests, benchmarks or tools.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
