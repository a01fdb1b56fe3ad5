# mips64el, 64-bit little-endian MIPS, cross-built on a Debian machine (the preset mips64el,
# which `make test-ports` runs).
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(QUORVEL_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(QUORVEL_CROSS_DEB_ARCH mips64el)
set(QUORVEL_CROSS_QEMU qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
