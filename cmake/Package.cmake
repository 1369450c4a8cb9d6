# The Debian package, made by CPack from the install rules (scripts/package runs it):
# dependencies come from the binary through dpkg-shlibdeps; libopenmpt, loaded at run time
# for the music, is recommended only, since the game runs silent without it.
file(STRINGS "${CMAKE_SOURCE_DIR}/src/assets/home_page.h" home_page_line REGEX "kHomePageUrl\\[\\] = \"")
string(REGEX REPLACE ".*kHomePageUrl\\[\\] = \"([^\"]+)\".*" "\\1" PELBO_HOME_PAGE "${home_page_line}")
set(PELBO_PACKAGE_MAINTAINER "The Pelbo Colors team <games@pelbocolors.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelbo-colors)
set(CPACK_PACKAGE_VENDOR "The Pelbo Colors team")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PELBO_HOME_PAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-laying puzzle of colours and shapes")
# Lines under 80 characters, as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Lay pieces on an 8 by 8 board: a piece may only touch pieces of its own shape"
  "or its own colour, or the wild key. Full rows and columns vanish, and every"
  "cell you cover uncovers a piece of the picture underneath. Ten stages bring"
  "more shapes and colours; after the tenth it goes on for ever.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELBO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libopenmpt0)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
