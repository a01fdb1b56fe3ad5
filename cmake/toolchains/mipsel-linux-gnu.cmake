# mipsel, 32-bit little-endian MIPS, cross-built on a Debian machine (the preset mipsel, which
# `make test-ports` runs).
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(QUORVEL_CROSS_TRIPLET mipsel-linux-gnu)
set(QUORVEL_CROSS_DEB_ARCH mipsel)
set(QUORVEL_CROSS_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
