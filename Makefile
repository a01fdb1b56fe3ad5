# The two commands of the README: `make run` builds and starts the calculator, `make test` builds
# and runs every test. Both install missing Debian packages first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# `make test` runs the engine and driver tests a second time, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the window and the benchmarks are left out of that build.
SANITIZE_DIR ?= build-sanitize
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1
FUZZ_SECONDS ?= 300

# Package groups in tools/deps/: running the calculator needs the base one; building everything
# and testing also need the packaging tools (lintian, scdoc, man, Xvfb, Qt's SVG module).
DEP_GROUPS = base
build test: DEP_GROUPS = base packaging

.PHONY: all deps configure build run test test-sanitize bench fuzz clean

all: build

deps:
	@tools/setup-deps.sh $(DEP_GROUPS)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program: the tests, the tools and the manual pages wait for `make build`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target Project2
	@tools/run-window.sh $(BUILD_DIR)/Project2

define sanitized-tests
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DQUORVEL_SANITIZE=ON -DQUORVEL_WINDOW=OFF -DQUORVEL_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)
endef

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	$(sanitized-tests)

test-sanitize: deps
	$(sanitized-tests)

bench: build
	@$(BUILD_DIR)/quorvel-bench

# Each fuzz target for FUZZ_SECONDS, built with clang in build-fuzz.
fuzz:
	@tools/fuzz.sh $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
