# Installation and the Debian package: the program (as quorvel-calculator), the driver, the
# desktop entry, the icon set in the hicolor theme and the AppStream metainfo.
include(GNUInstallDirs)
set(QUORVEL_APP_ID org.quorvel.Calculator)

install(TARGETS quorvel-calculator quorvel-keys RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel-calculator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "exact calculator with memory, roots, powers and trigonometry")
set(CPACK_PACKAGE_DESCRIPTION
    "A small calculator in one fixed-size window: a chain worked from left to right, a memory\n\
register, roots, powers, logarithms, factorial and trigonometry in degrees, radians or grads,\n\
every step in 80-bit extended precision and shown with 15 significant digits.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The Qt and C++ libraries come from the binaries themselves; the faces the window maps its
# fonts to are named here, since nothing links against them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-linuxlibertine, fonts-urw-base35")
include(CPack)
