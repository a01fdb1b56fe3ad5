# Cross-building on a Debian machine for the processor the including file names: its cross
# compiler, and its libraries from Debian's multiarch (libmpfr-dev:arm64 and the like) in
# /usr/lib/TRIPLET. Programs and tests run under qemu's user mode, without binfmt support: ctest
# starts each under the emulator named here, with the target's C and C++ runtime from the cross
# compiler's packages in /usr/TRIPLET.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUORVEL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVEL_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QUORVEL_CROSS_TRIPLET})
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_CROSS_QEMU};-L;/usr/${QUORVEL_CROSS_TRIPLET})

# Where apt cannot install the target's libraries beside the host's (their versions must match,
# and Debian 12's security archive builds no s390x), tools/cross-root.sh unpacks them into a root
# of their own, named by QUORVEL_CROSS_ROOT: searched too, and given to the emulated programs.
if(DEFINED ENV{QUORVEL_CROSS_ROOT})
    set(CMAKE_FIND_ROOT_PATH $ENV{QUORVEL_CROSS_ROOT} /)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR
        -E LD_LIBRARY_PATH=$ENV{QUORVEL_CROSS_ROOT}/usr/lib/${QUORVEL_CROSS_TRIPLET})
endif()
