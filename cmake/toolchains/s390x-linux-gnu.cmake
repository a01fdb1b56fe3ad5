# s390x, a big-endian processor, cross-built on a Debian machine (the preset s390x, which
# `make test-ports` runs).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUORVEL_CROSS_TRIPLET s390x-linux-gnu)
set(QUORVEL_CROSS_DEB_ARCH s390x)
set(QUORVEL_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
