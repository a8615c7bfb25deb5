# The Debian package: `cpack -G DEB` in a build folder makes morvek_VERSION_ARCH.deb of the tree
# that install/debian lays out under /usr, from what the build already made.
set(debian_dir ${CMAKE_CURRENT_LIST_DIR})

# The package's version is the newest entry of its changelog, which must be of this version of
# the game: a new version of the game needs its entry there first.
file(STRINGS ${debian_dir}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^morvek \\(([^-]+)-([^)]+)\\)")
    message(FATAL_ERROR "${debian_dir}/changelog: its first line is not "
                        "\"morvek (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${debian_dir}/changelog: its newest entry is of version ${CMAKE_MATCH_1}, "
                        "the game is ${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvek)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Morvek developers <morvek@users.noreply.github.com>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen 3D falling-block puzzle with lettered cubes")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${debian_dir}/description)

# Only the Debian layout of the tree, which cmake --install leaves out, as one package; the game
# without its debugging information.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${debian_dir}/folder_permissions.cmake)

# The libraries the game links are found by dpkg-shlibdeps. No link names what the game opens at
# run time: OpenGL (SDL and libepoxy load libGL.so.1, whose package brings a driver), the
# Liberation fonts and a General MIDI soundfont; every package that provides sf2-soundfont-gm
# puts one where the game looks first. SDL draws its error boxes with the X core fonts; the game
# runs without them, and says on stderr what such a box would.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-liberation2, timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xfonts-base)

include(CPack)
