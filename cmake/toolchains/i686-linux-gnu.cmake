# i386, 32-bit x86, cross-built on a Debian machine (the presets i386 and i386-window). Debian's
# compiler for it is named for the i686 but its libraries live in /usr/lib/i386-linux-gnu. An
# x86-64 kernel with IA-32 emulation runs its programs itself; elsewhere qemu-i386 does.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUORVEL_CROSS_TRIPLET i686-linux-gnu)
set(QUORVEL_CROSS_MULTIARCH i386-linux-gnu)
set(QUORVEL_CROSS_DEB_ARCH i386)
set(QUORVEL_CROSS_QEMU qemu-i386)
if(CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(QUORVEL_CROSS_NATIVE_LOADER /lib/ld-linux.so.2)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
