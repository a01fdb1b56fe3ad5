# armel, 32-bit ARM with floating point in software, cross-built on a Debian machine (the preset
# armel, which `make test-ports` runs).
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(QUORVEL_CROSS_TRIPLET arm-linux-gnueabi)
set(QUORVEL_CROSS_DEB_ARCH armel)
set(QUORVEL_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
