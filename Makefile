# The two commands of the README: `make run` builds and starts the calculator, `make test` builds
# and runs every test. Both install missing Debian packages first. How a folder is configured,
# built and tested is CMakePresets.json's: the presets default (build/), sanitize
# (build-sanitize/), fuzz (build-fuzz/) and one for each other processor (build-arm64/, ...).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300

# Package groups in tools/deps/: running the calculator needs the base one; building everything
# also needs the tools that build the manual pages and the icons (scdoc, Qt's SVG module). The
# tests that need a virtual X server, a headless Wayland compositor, memcheck, clang-format, the
# accessibility bus, lintian or man are skipped without them, so `make test` installs those too.
DEP_GROUPS = base
build: DEP_GROUPS = base packaging
TEST_DEP_GROUPS = x-server wayland leak format screen-reader package-checks

.PHONY: all deps configure build run test test-sanitize test-arm64 test-i386 test-ports bench \
	fuzz deb deb-i386 deb-reproducible clean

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
# arm64, run under qemu-aarch64, and for i386, run natively where the kernel runs 32-bit programs
# (else under qemu-i386, or skipped, saying why); each driver's output is compared with this
# machine's (build/quorvel-keys). tools/cross-test.sh installs the groups cross-arm64 and
# cross-i386, which add arm64 and i386 to dpkg's architectures.
ifeq ($(shell uname -m),x86_64)
define arm64-tests
	@JOBS=$(JOBS) tools/cross-test.sh arm64
endef
define i386-tests
	@JOBS=$(JOBS) tools/cross-test.sh i386
endef
else
define arm64-tests
	@echo "make test: the arm64 stage is skipped: it cross-builds on x86-64, this is $$(uname -m)"
endef
define i386-tests
	@echo "make test: the i386 stage is skipped: it cross-builds on x86-64, this is $$(uname -m)"
endef
endif

test: build
	@tools/setup-deps.sh $(TEST_DEP_GROUPS)
	@ctest --preset default -j $(JOBS)
	$(sanitized-tests)
	$(arm64-tests)
	$(i386-tests)

test-sanitize: deps
	$(sanitized-tests)

test-arm64: configure
	@cmake --build --preset default -j $(JOBS) --target quorvel-keys
	$(arm64-tests)

test-i386: configure
	@cmake --build --preset default -j $(JOBS) --target quorvel-keys
	$(i386-tests)

# `make test-ports`: every other architecture Debian releases, one after the other, each built
# and tested as the stages above, its driver compared on a stream ten times as long (60,213 keys
# in make test) and drawn from another seed; i386 as the whole program, window and package too.
# A table at the end says how each went; an architecture the release's archive does not serve is
# skipped, saying so. The window's tests need the test groups, as in `make test`.
PORTS = i386-window armel armhf mips64el mipsel ppc64el riscv64 s390x
PORTS_STREAM_KEYS = 602130
PORTS_STREAM_SEED = 20261215
ifeq ($(shell uname -m),x86_64)
test-ports: build
	@tools/setup-deps.sh $(TEST_DEP_GROUPS)
	@JOBS=$(JOBS) tools/test-ports.sh $(PORTS_STREAM_KEYS) $(PORTS_STREAM_SEED) $(PORTS)
else
test-ports:
	@echo "make test-ports: skipped: it cross-builds on x86-64, this is $$(uname -m)"
endif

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
	@rm -rf build build-sanitize build-arm64 build-deb build-deb-i386 build-reproducible \
		build-i386 build-ports $(addprefix build-,$(PORTS)) build-*-root
