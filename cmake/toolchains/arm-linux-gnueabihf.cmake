# armhf, 32-bit ARM with the hardware floating-point ABI, cross-built on a Debian machine (the
# preset armhf, which `make test-ports` runs).
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QUORVEL_CROSS_TRIPLET arm-linux-gnueabihf)
set(QUORVEL_CROSS_DEB_ARCH armhf)
set(QUORVEL_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
