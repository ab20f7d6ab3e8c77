# cpack makes a Debian package of what `cmake --install` puts in place: the
# kiris and kiris-diagram binaries in /usr/bin, their manual pages, the
# copyright file and the browser page, kiris.html, which the web preset
# builds (cmake --workflow --preset web) before the package is made.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kiris)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The kiris project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "support reactions and deflection of a simply supported beam")
# Lines of the long description stay short, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION [[
kiris asks, in Turkish, for the span of a simply supported beam, a point
load, a concentrated moment and a uniformly distributed load with their
positions, the modulus of elasticity, the second moment of area and the
abscissa at which the deflection is wanted. It prints the two support
reactions, the first integration constant of the elastic curve and the
deflection there, and starts again. Its questions are written in code
page 857.
.
kiris-diagram reads the same answers, any number of load cases, and draws
each beam whole: shear force, bending moment, slope and deflection along
the span, with the largest deflection and moments and where they occur, as
an SVG drawing, CSV rows or JSON. The same solver runs offline in the
browser page /usr/share/doc/kiris/kiris.html.]])
set(KIRIS_WEB_PAGE ${PROJECT_SOURCE_DIR}/build/web/kiris.html
    CACHE FILEPATH "The browser page the package installs, built by the web preset")
install(FILES ${KIRIS_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the binary links, libc6 and libstdc++6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
