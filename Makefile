# The two commands of the README: `make run` builds and starts the calculator, `make test` builds
# and runs every test. Both install missing Debian packages first. How a folder is configured,
# built and tested is CMakePresets.json's: the presets default (build/), sanitize
# (build-sanitize/), arm64 (build-arm64/), s390x (build-s390x/) and fuzz (build-fuzz/).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300

# Package groups in tools/deps/: running the calculator needs the base one; building everything
# also needs the tools that build the manual pages and the icons (scdoc, Qt's SVG module). The
# tests that need a virtual X server, a headless Wayland compositor, memcheck, clang-format, the
# accessibility bus, lintian or man are skipped without them, so `make test` installs those too.
DEP_GROUPS = base
build: DEP_GROUPS = base packaging
TEST_DEP_GROUPS = x-server wayland leak format screen-reader package-checks

.PHONY: all deps configure build run test test-sanitize test-arm64 bench fuzz deb deb-i386 \
	deb-reproducible clean

all: build

deps:
	@tools/setup-deps.sh $(DEP_GROUPS)

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

# Only the program: the tests, the tools and the manual pages wait for `make build`.
run: configure
	@cmake --build --preset default -j $(JOBS) --target Project2
	@tools/run-window.sh build/Project2

# `make test` runs the engine, driver and window tests a second time, built with AddressSanitizer
# and UndefinedBehaviorSanitizer; the benchmarks, the package and the pictures are left out of
# that build.
define sanitized-tests
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)
endef

# On an x86-64 machine `make test` then builds the engine, the driver and the engine tests for
# arm64 and runs them under qemu-aarch64, the driver's output compared with this machine's
# driver's (build/quorvel-keys). The group cross-arm64 adds arm64 to dpkg's architectures.
ifeq ($(shell uname -m),x86_64)
define arm64-tests
	@tools/setup-deps.sh cross-arm64
	@cmake --preset arm64 >/dev/null
	@cmake --build --preset arm64 -j $(JOBS)
	@ctest --preset arm64 -j $(JOBS)
endef
else
define arm64-tests
	@echo "make test: the arm64 stage is skipped: it cross-builds on x86-64, this is $$(uname -m)"
endef
endif

test: build
	@tools/setup-deps.sh $(TEST_DEP_GROUPS)
	@ctest --preset default -j $(JOBS)
	$(sanitized-tests)
	$(arm64-tests)

test-sanitize: deps
	$(sanitized-tests)

test-arm64: configure
	@cmake --build --preset default -j $(JOBS) --target quorvel-keys
	$(arm64-tests)

# The engine's benchmarks, then the start-up's instruction count against the reference window
# (bench/startup/count.sh), which runs both under valgrind on Xvfb.
bench: build
	@tools/setup-deps.sh leak x-server
	@build/quorvel-bench
	@bench/startup/count.sh build

# Each fuzz target for FUZZ_SECONDS, built with clang in build-fuzz.
fuzz:
	@tools/fuzz.sh $(FUZZ_SECONDS)

# The Debian package as dpkg-buildpackage builds it, its tests included, with the build
# dependencies it names installed first (tools/build-deb.sh): the packages land in build-deb/.
deb:
	@tools/build-deb.sh --install-deps --jobs $(JOBS) build-deb

# Cross-built for i386 (on any machine that runs i386 programs, as an x86-64 one does), in
# build-deb-i386/, and checked as the package checks check this machine's package.
deb-i386:
	@tools/build-deb.sh --install-deps --host-arch i386 --jobs $(JOBS) build-deb-i386
	@tests/packaging/check-package.sh contents build-deb-i386 i386

# Two builds of the committed HEAD in differing surroundings, compared byte for byte
# (tools/deb-reproducible.sh), in build-reproducible/.
deb-reproducible:
	@tools/setup-deps.sh reproducible
	@tools/build-deb.sh --only-deps --nocheck
	@tools/deb-reproducible.sh --jobs $(JOBS) build-reproducible

clean:
	@rm -rf build build-sanitize build-arm64 build-deb build-deb-i386 build-reproducible
