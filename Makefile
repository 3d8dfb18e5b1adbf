# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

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

.PHONY: all deps build test test-sanitize run bench clean package fuzz soak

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

# ---- Reliability at scale (docs/reliability.md) ----
# make fuzz: every fuzz target for FUZZ_SECONDS each, built with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer; what a run
# finds new stays in $(FUZZ_BUILD)/runs/<target>/corpus for the next run.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= settings_file high_scores board_text level_skip number_field game_record net_message

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G "$(GENERATOR)" -DQUARRION_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUARRION_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target quarrion_fuzz_targets
	@status=0; for t in $(FUZZ_TARGETS); do \
	    bash fuzz/run_fuzz.sh $(FUZZ_BUILD)/fuzz/$${t}_fuzz fuzz/corpus/$$t $(FUZZ_BUILD)/runs/$$t $(FUZZ_SECONDS) \
	        || status=1; \
	done; exit $$status

# make soak: SOAK_TICKS ticks of play with SOAK_EVENTS key and cheat events,
# checked after every step, under the sanitizers; then SOAK_KILLS kill -9s
# of the real program while it writes its settings file.
SOAK_BUILD  ?= build-soak
SOAK_TICKS  ?= 10000000
SOAK_EVENTS ?= 1000000
SOAK_KILLS  ?= 1000
SOAK_SEED   ?= 1

soak: deps
	cmake -S . -B $(SOAK_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARRION_SANITIZE=ON \
	    -DBUILD_TESTING=OFF -DQUARRION_BENCH=OFF
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target quarrion quarrion-side-files quarrion-soak
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
	$(SOAK_BUILD)/bin/quarrion-soak play --ticks $(SOAK_TICKS) --events $(SOAK_EVENTS) --seed $(SOAK_SEED)
	tools/soak/kill_soak.sh $(SOAK_BUILD)/bin/quarrion $(SOAK_BUILD)/bin/quarrion-soak $(SOAK_KILLS) $(SOAK_BUILD)/kill-soak

# Desktop figures of the real program (start-up, memory, idle and demo CPU)
# under Xvfb with openbox; see docs/desktop.md.
.PHONY: bench-desktop
bench-desktop: build
	bench/desktop.sh $(BUILD)/bin/quarrion

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(SOAK_BUILD)
