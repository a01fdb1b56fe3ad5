# Installation and the Debian package: the program (as quorvel-calculator), the driver, their
# manual pages, the desktop entry, the icon set in the hicolor theme, the AppStream metainfo, and
# the copyright file and changelog Debian asks of every package.
include(GNUInstallDirs)
set(QUORVEL_APP_ID org.quorvel.Calculator)
set(QUORVEL_PACKAGE quorvel-calculator)
set(QUORVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${QUORVEL_PACKAGE})
set(QUORVEL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# The manual pages are written in scdoc and built to roff here. `make run` builds only the
# program, so without scdoc the rest still configures; the pages then fail to build and say why.
find_program(SCDOC scdoc)
if(NOT SCDOC)
    message(STATUS "scdoc is missing, the manual pages cannot be built: "
                   "tools/setup-deps.sh packaging installs it")
endif()
set(QUORVEL_RELEASE_EPOCH 1797292800) # 2026-12-15, the date of the release in the metainfo
set(QUORVEL_MAN_PAGES)
foreach(page quorvel-calculator.1 quorvel-keys.1)
    set(source ${CMAKE_SOURCE_DIR}/packaging/man/${page}.scd)
    set(roff ${QUORVEL_PACKAGING_OUT}/man/${page})
    if(SCDOC)
        # The page's date is the release's, not the day it was built.
        set(make_roff ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QUORVEL_RELEASE_EPOCH}
            ${SCDOC} < ${source} > ${roff})
    else()
        set(make_roff ${CMAKE_COMMAND} -E echo "scdoc is missing: tools/setup-deps.sh packaging"
            COMMAND ${CMAKE_COMMAND} -E false)
    endif()
    # -n keeps the name and time out of the gzip header, so the same page compresses alike.
    add_custom_command(OUTPUT ${roff} ${roff}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEL_PACKAGING_OUT}/man
        COMMAND ${make_roff}
        COMMAND gzip -9n -c ${roff} > ${roff}.gz
        DEPENDS ${source}
        COMMENT "Building the manual page ${page}")
    list(APPEND QUORVEL_MAN_PAGES ${roff}.gz)
endforeach()
set(QUORVEL_CHANGELOG ${QUORVEL_PACKAGING_OUT}/changelog.gz)
add_custom_command(OUTPUT ${QUORVEL_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEL_PACKAGING_OUT}
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > ${QUORVEL_CHANGELOG}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog)
add_custom_target(packaging_docs ALL DEPENDS ${QUORVEL_MAN_PAGES} ${QUORVEL_CHANGELOG})

install(TARGETS Project2 quorvel-keys RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed as a target (stripped for the package), then given its installed name; the prefix is
# read when installing, as cpack installs to a staging prefix of its own.
set(installed_bin "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
install(CODE "file(RENAME \"${installed_bin}/Project2\" \"${installed_bin}/quorvel-calculator\")")
install(FILES ${QUORVEL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/debian/copyright ${QUORVEL_CHANGELOG} DESTINATION ${QUORVEL_DOC_DIR})
install(FILES packaging/${QUORVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${QUORVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon set that tools/draw-pictures drew; the window itself keeps only its 32-pixel icon.
foreach(size 16 24 32 48 64 128 256)
    install(FILES packaging/icons/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUORVEL_APP_ID}.png)
endforeach()
install(FILES packaging/icons/scalable.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUORVEL_APP_ID}.svg)

# lintian (`--fail-on error,warning -EvIL +pedantic`, as the test debian_package_lintian runs
# it) reports no tag at all on this package, at any level, with Debian 12's lintian 2.116 and
# Debian 13's 2.122, and no override hides one. A tag that appears later is fixed, or explained
# here and named in this list, which the test accepts; it fails on any other.
set(QUORVEL_LINTIAN_EXPLAINED)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVEL_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "exact calculator with memory, roots, powers and trigonometry")
# Lines of the long description stay under 80 columns with the space the package adds.
set(CPACK_PACKAGE_DESCRIPTION
    "A small calculator in one fixed-size window: a chain worked from left to\n\
right, a memory register, roots, powers, logarithms, factorial and\n\
trigonometry in degrees, radians or grads, every step in 80-bit extended\n\
precision and shown with 15 significant digits. The package also holds\n\
quorvel-keys, which runs the calculator's keys without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel <packages@quorvel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorvel.example/)
# The package is labelled with the architecture its programs are built for: cpack's own label is
# the machine it runs on, wrong for a cross build, whose toolchain file names the target.
if(QUORVEL_CROSS_DEB_ARCH)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUORVEL_CROSS_DEB_ARCH})
endif()
# The Qt, MPFR and C++ libraries come from the binaries themselves (dpkg-shlibdeps; MPFR's
# package brings GMP, whose functions nothing of ours calls); the faces the window maps its fonts
# to are named here, since nothing links against them. Qt's own texts in Russian and native
# Wayland are worth having but not needed to run.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-linuxlibertine, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
