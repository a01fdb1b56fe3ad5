# The two commands of the README: `make run` builds and starts the calculator, `make test` builds
# and runs every test. Both install missing Debian packages first. How a folder is configured,
# built and tested is CMakePresets.json's: the presets default (build/), sanitize
# (build-sanitize/) and fuzz (build-fuzz/).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300

# Package groups in tools/deps/: running the calculator needs the base one; building everything
# also needs the packaging tools (scdoc, Qt's SVG module, lintian). The tests that need a virtual
# X server, memcheck, clang-format or the accessibility bus are skipped without them, so
# `make test` installs those too.
DEP_GROUPS = base
build: DEP_GROUPS = base packaging
TEST_DEP_GROUPS = x-server leak format screen-reader

.PHONY: all deps configure build run test test-sanitize bench fuzz clean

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

# `make test` runs the engine and driver tests a second time, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the window and the benchmarks are left out of that build.
define sanitized-tests
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)
endef

test: build
	@tools/setup-deps.sh $(TEST_DEP_GROUPS)
	@ctest --preset default -j $(JOBS)
	$(sanitized-tests)

test-sanitize: deps
	$(sanitized-tests)

bench: build
	@build/quorvel-bench

# Each fuzz target for FUZZ_SECONDS, built with clang in build-fuzz.
fuzz:
	@tools/fuzz.sh $(FUZZ_SECONDS)

clean:
	@rm -rf build build-sanitize
