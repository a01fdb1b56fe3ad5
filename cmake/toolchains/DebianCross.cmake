# Cross-building on a Debian machine for the processor the including file names, which sets:
#   QUORVEL_CROSS_TRIPLET    the cross compiler's prefix (i686-linux-gnu-g++) and /usr/TRIPLET
#   QUORVEL_CROSS_MULTIARCH  the target's library folder /usr/lib/MULTIARCH (the triplet if unset)
#   QUORVEL_CROSS_DEB_ARCH   Debian's name of the architecture, which labels the package
#   QUORVEL_CROSS_QEMU       qemu's user mode for the target
# The target's libraries come from Debian's multiarch (libmpfr-dev:armhf and the like). Programs
# and tests run under qemu's user mode, without binfmt support: ctest starts each under the
# emulator named here, and tests that start a program themselves take a wrapper script that does.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUORVEL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVEL_CROSS_TRIPLET}-g++)
if(NOT DEFINED QUORVEL_CROSS_MULTIARCH)
    set(QUORVEL_CROSS_MULTIARCH ${QUORVEL_CROSS_TRIPLET})
endif()
set(CMAKE_LIBRARY_ARCHITECTURE ${QUORVEL_CROSS_MULTIARCH})

# Where apt cannot install the target's libraries beside the host's (packages of the same name
# must have the same version on every architecture, and a security archive may not build the
# target), tools/cross-root.sh unpacks them into a root of their own, named by QUORVEL_CROSS_ROOT:
# searched too, and given to the emulated programs. That root holds no C library: the cross
# compiler's runtime in /usr/TRIPLET serves, loader and all.
if(DEFINED ENV{QUORVEL_CROSS_ROOT})
    set(QUORVEL_CROSS_ROOT $ENV{QUORVEL_CROSS_ROOT})
    set(CMAKE_FIND_ROOT_PATH ${QUORVEL_CROSS_ROOT} /)
    set(ENV{PKG_CONFIG_SYSROOT_DIR} ${QUORVEL_CROSS_ROOT})
    set(root_libraries ${QUORVEL_CROSS_ROOT}/usr/lib/${QUORVEL_CROSS_MULTIARCH})
    set(ENV{PKG_CONFIG_LIBDIR}
        ${root_libraries}/pkgconfig:${QUORVEL_CROSS_ROOT}/usr/share/pkgconfig)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_CROSS_QEMU} -L /usr/${QUORVEL_CROSS_TRIPLET}
        -E LD_LIBRARY_PATH=${root_libraries})
    return()
endif()

# The target's pkg-config files, not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${QUORVEL_CROSS_MULTIARCH}/pkgconfig:/usr/share/pkgconfig)

# The loader and C library are the target's multiarch ones (libc6:ARCH, which its libraries
# bring), found from / as the programs name them. The cross compiler's own copy in /usr/TRIPLET
# is another build of glibc: its loader with the multiarch libc.so.6 aborts every program on
# ppc64el and crashes or hangs Qt programs on armhf and i386.
set(QUORVEL_CROSS_RUN_ON_QEMU ${QUORVEL_CROSS_QEMU} -L /)

# A kernel that runs the target's programs itself (an x86-64 kernel with IA-32 emulation runs
# i386 ones) needs no emulator: QUORVEL_CROSS_NATIVE_LOADER names the target's loader, which runs
# as a program of its own. QUORVEL_CROSS_RUN (native or qemu) overrides the choice, to try the
# emulator where the kernel would do.
if(NOT DEFINED QUORVEL_CROSS_RUN)
    set(QUORVEL_CROSS_RUN qemu)
    if(DEFINED QUORVEL_CROSS_NATIVE_LOADER)
        execute_process(COMMAND ${QUORVEL_CROSS_NATIVE_LOADER} --version
            RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
        if(status EQUAL 0)
            set(QUORVEL_CROSS_RUN native)
        endif()
    endif()
endif()
if(QUORVEL_CROSS_RUN STREQUAL "native")
    unset(CMAKE_CROSSCOMPILING_EMULATOR)
elseif(QUORVEL_CROSS_RUN STREQUAL "qemu")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_CROSS_RUN_ON_QEMU})
else()
    message(FATAL_ERROR "QUORVEL_CROSS_RUN is '${QUORVEL_CROSS_RUN}': native or qemu")
endif()
