# The two commands a new user needs: `make run` and `make test`.
# Both install missing Debian packages first, then configure and build.

BUILD      ?= build
ASAN_BUILD ?= build-asan
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# CI (or SANITIZE=1) also runs every test once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
ifneq ($(filter true 1,$(CI) $(SANITIZE)),)
SANITIZE_RUN := 1
endif

.PHONY: all deps build test test-sanitize run bench clean package

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifdef SANITIZE_RUN
	$(MAKE) --no-print-directory test-sanitize
endif

test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug -DQUARRION_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/bin/quarrion

bench: build
	$(BUILD)/bin/quarrion-bench

# The Debian package build/quarrion_<version>_amd64.deb (docs/release.md).
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
