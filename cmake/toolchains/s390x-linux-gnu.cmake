# Cross-building for s390x, a big-endian processor, on a Debian machine: the cross compiler, and
# the s390x libraries of Debian's multiarch in /usr/lib/s390x-linux-gnu. Programs and tests run
# under qemu's user-mode emulation, without binfmt support.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x;-L;/usr/s390x-linux-gnu)

# Where apt cannot install the target's libraries beside the host's (their versions must match,
# and Debian's security archive does not build every architecture), they can be unpacked with
# dpkg -x into a root of their own, named by QUORVEL_CROSS_ROOT: searched too, and given to the
# emulated programs.
if(DEFINED ENV{QUORVEL_CROSS_ROOT})
    set(CMAKE_FIND_ROOT_PATH $ENV{QUORVEL_CROSS_ROOT} /)
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x;-L;/usr/s390x-linux-gnu;-E;LD_LIBRARY_PATH=$ENV{QUORVEL_CROSS_ROOT}/usr/lib/s390x-linux-gnu)
endif()
