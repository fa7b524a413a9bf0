# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installed as a desktop program: make install PREFIX=…, make package.
# Included from the top-level CMakeLists.txt, whose scope CPack reads.
include(GNUInstallDirs)

# Debian keeps games' programs in games/ (/usr/games in the package,
# /usr/local/games for make install), on every player's PATH.
set(LANDSKAP_INSTALL_BINDIR games CACHE STRING "Folder under the prefix where the program installs")

install(TARGETS landskap RUNTIME DESTINATION ${LANDSKAP_INSTALL_BINDIR})
# A stripped program, as in the package, also loses the compilers' notes, as
# Debian's own tools strip it.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LANDSKAP_INSTALL_BINDIR}/landskap\"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES dist/se.landskap.Landskap.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/se.landskap.Landskap.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME se.landskap.Landskap.svg)
install(FILES dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page landskap(6), English and Swedish, from its scdoc sources,
# and the changelog: compressed as Debian wants them, with no time stamp.
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)
set(landskap_docs)
function(landskap_compressed source output)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILTER")
    set(filter cat)
    if(arg_FILTER)
        set(filter ${arg_FILTER})
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND sh -ec "\"$1\" < \"$2\" > \"$4.plain\"; \"$3\" -9n < \"$4.plain\" > \"$4\"; rm \"$4.plain\""
                sh ${filter} ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${GZIP} ${output}
        DEPENDS ${source}
        VERBATIM)
    set(landskap_docs ${landskap_docs} ${output} PARENT_SCOPE)
endfunction()
set(docs ${CMAKE_CURRENT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${docs}/man6 ${docs}/sv/man6)
landskap_compressed(dist/landskap.6.scd ${docs}/man6/landskap.6.gz FILTER ${SCDOC})
landskap_compressed(dist/landskap.sv.6.scd ${docs}/sv/man6/landskap.6.gz FILTER ${SCDOC})
landskap_compressed(dist/changelog ${docs}/changelog.gz)
add_custom_target(docs ALL DEPENDS ${landskap_docs})
install(FILES ${docs}/man6/landskap.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs}/sv/man6/landskap.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/sv/man6)
install(FILES ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME landskap)
set(CPACK_PACKAGE_VENDOR "Landskap")
set(CPACK_PACKAGE_CONTACT "Landskap developers <utvecklare@landskap.se>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz on the coats of arms of the Swedish provinces")
# Lines of at most 80 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION "\
Landskap deals the coats of arms of Sweden's 25 provinces at random onto a
five by five grid and starts a clock. The player picks a coat of arms, then
the name of the province it belongs to; the lamp beside a right name turns
green. After 25 pairings the game shows the number right and the time, and
ranks the result into a top-ten table kept in the player's data folder.

The game speaks Swedish. It can be played with the mouse or with the
keyboard alone, and screen readers can follow the board.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugins and the SVG image plugin that draws the arms are
# loaded at run time, so no library link names them. qt6-wayland holds the
# Wayland plugin: without it a Wayland session without XWayland has no screen
# for the game, and one with it gets an X window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, libqt6svg6")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
