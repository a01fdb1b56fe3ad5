# Installation, which the Debian package in debian/ holds whole: the program (as
# quorvel-calculator), the driver, their manual pages, the desktop entry, the icon set in the
# hicolor theme, the AppStream metainfo, and the copyright file and changelog.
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
# The pages are dated by SOURCE_DATE_EPOCH, which dpkg-buildpackage sets to the time of the
# changelog's latest entry, or without it by that entry itself: every build of a release dates
# them alike, whatever day it runs.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(QUORVEL_RELEASE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(
        COMMAND dpkg-parsechangelog -l ${CMAKE_SOURCE_DIR}/debian/changelog -S Timestamp
        OUTPUT_VARIABLE QUORVEL_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE parsed)
    if(NOT parsed EQUAL 0)
        message(FATAL_ERROR "dpkg-parsechangelog could not read debian/changelog: "
                            "tools/setup-deps.sh base installs it (dpkg-dev)")
    endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
set(QUORVEL_MAN_PAGES)
foreach(page quorvel-calculator.1 quorvel-keys.1)
    set(source ${CMAKE_SOURCE_DIR}/packaging/man/${page}.scd)
    set(roff ${QUORVEL_PACKAGING_OUT}/man/${page})
    if(SCDOC)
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
add_custom_target(packaging_docs ALL DEPENDS ${QUORVEL_MAN_PAGES})

install(TARGETS Project2 quorvel-keys RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed as a target, then given its installed name; the prefix is read when installing, so
# that DESTDIR and --prefix reach it.
set(installed_bin "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
install(CODE "file(RENAME \"${installed_bin}/Project2\" \"${installed_bin}/quorvel-calculator\")")
install(FILES ${QUORVEL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# In the package build debhelper installs these two itself, as it does for every package.
option(QUORVEL_INSTALL_DOCS "Install the copyright file and the changelog" ON)
if(QUORVEL_INSTALL_DOCS)
    set(changelog ${QUORVEL_PACKAGING_OUT}/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEL_PACKAGING_OUT}
        COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/debian/changelog > ${changelog}
        DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
    add_custom_target(packaging_changelog ALL DEPENDS ${changelog})
    install(FILES debian/copyright ${changelog} DESTINATION ${QUORVEL_DOC_DIR})
endif()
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

# What the package checks (tests/packaging) accept of lintian (`-EvIL +pedantic` on the whole
# upload: the .changes, its source and binary packages): no tag at all with Debian 13's lintian
# 2.122, and no override hides one. Debian 12's lintian 2.116 knows the policy up to 4.6.2 and
# names the Standards-Version of debian/control, the one Debian 13 knows, newer than that; that
# is the one tag explained. Any other tag is fixed, or explained here and named in this list.
set(QUORVEL_LINTIAN_EXPLAINED newer-standards-version)
