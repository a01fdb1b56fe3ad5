# Cross-building for arm64 on a Debian machine: the cross compiler, and the arm64 libraries of
# Debian's multiarch (libmpfr-dev:arm64 and the like) in /usr/lib/aarch64-linux-gnu. Programs and
# tests run under qemu's user-mode emulation, without binfmt support.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/aarch64-linux-gnu)

# Where apt cannot install the target's libraries beside the host's (their versions must match,
# and Debian's security archive does not build every architecture), they can be unpacked with
# dpkg -x into a root of their own, named by QUORVEL_CROSS_ROOT: searched too, and given to the
# emulated programs.
if(DEFINED ENV{QUORVEL_CROSS_ROOT})
    set(CMAKE_FIND_ROOT_PATH $ENV{QUORVEL_CROSS_ROOT} /)
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/aarch64-linux-gnu;-E;LD_LIBRARY_PATH=$ENV{QUORVEL_CROSS_ROOT}/usr/lib/aarch64-linux-gnu)
endif()
