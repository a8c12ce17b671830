# The front door: `make run` opens the window, `make test` runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# ON or OFF; empty keeps what the build folder was configured with (ON in a new one). With OFF the
# tests and benchmarks are not configured, and the tools only they need are not installed:
# `make package BUILD_TESTING=OFF` builds the .deb from the programs alone.
BUILD_TESTING ?=
test bench test-asan: BUILD_TESTING = ON
testing = $(or $(BUILD_TESTING),$(shell sed -n 's/^BUILD_TESTING:BOOL=//p' $(BUILD_DIR)/CMakeCache.txt 2>/dev/null),ON)

.PHONY: run test test-asan bench package build configure deps format clean

# Builds only what it runs, so the window opens without waiting for every test.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target swellchart swellchart-cli
	@scripts/run-window $(BUILD_DIR)/ui/swellchart

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Every test again in a build of its own with AddressSanitizer and UndefinedBehaviorSanitizer. The
# suppressions file holds the leaks of libraries we use that are not ours to fix.
ASAN_BUILD_DIR ?= build-asan
test-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DSWELL_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && \
	ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1 \
	ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD_DIR) --target benches -j $(JOBS)
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done
	@echo "== instructions per slider event (callgrind)"; bench/callgrind-events $(BUILD_DIR)/bench/bench_events
	@echo "== instructions per direction event on a long coast (callgrind)"; bench/callgrind-events $(BUILD_DIR)/bench/bench_coast_window 200

# The Debian package, from a full build: $(BUILD_DIR)/swellchart_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD_DIR) --target package

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=$(testing)

deps:
	@scripts/install-deps $(if $(filter OFF off 0 NO no FALSE false,$(testing)),--without-tests)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
