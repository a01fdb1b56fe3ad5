# riscv64, 64-bit RISC-V, cross-built on a Debian machine (the preset riscv64, which
# `make test-ports` runs).
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(QUORVEL_CROSS_TRIPLET riscv64-linux-gnu)
set(QUORVEL_CROSS_DEB_ARCH riscv64)
set(QUORVEL_CROSS_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
