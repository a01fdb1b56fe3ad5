# ppc64el, 64-bit little-endian POWER, cross-built on a Debian machine (the preset ppc64el, which
# `make test-ports` runs).
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(QUORVEL_CROSS_TRIPLET powerpc64le-linux-gnu)
set(QUORVEL_CROSS_DEB_ARCH ppc64el)
set(QUORVEL_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
