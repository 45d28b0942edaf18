# The two everyday commands: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/asan
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
FRAMES ?= 600

.PHONY: deps play build test bench clean headless standin art stages fuzz fuzz-build fuzz-bounded crash-campaign

deps:
	@bash scripts/deps.sh

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_BUILD_TESTS=OFF -DTV_BUILD_BENCH=OFF

build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# `make play SCENE=MainGameScene` starts in that scene (the stage the save selects) instead of the logo.
play: build
	@bash scripts/play.sh $(RELEASE_DIR)/tollvale $(if $(SCENE),--scene $(SCENE))

headless: build
	$(RELEASE_DIR)/tollvale --headless --frames $(FRAMES)

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTV_SANITIZE=ON -DTV_BUILD_BENCH=OFF

test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-bounded

# The fuzz targets: a clang build of their own with libFuzzer, AddressSanitizer and UBSan.
$(FUZZ_DIR)/build.ninja: | deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_SANITIZE=ON \
		-DTV_FUZZ=ON -DTV_BUILD_BENCH=OFF

fuzz-build: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target tv_fuzz_targets

# A bounded run of every target, part of `make test`.
fuzz-bounded: fuzz-build
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(FUZZ_DIR) -L fuzz --output-on-failure -j $(JOBS)

# Every target at once, open-ended (Ctrl-C stops them); FUZZ_TARGETS picks some, FUZZ_SECONDS bounds them.
fuzz: fuzz-build
	@bash tests/fuzz/run_fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The long crash campaign: random timed kills of a save loop; CRASH_RUNS kills (default 500).
crash-campaign: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS) --target tv_crash_driver tv_crash_shim
	bash tests/crash/crash_campaign.sh $(TEST_DIR)/tests/crash random $(CRASH_RUNS)

# Every bench program, then each figure beside its goal (BENCH_STRICT=1 fails on a missed goal).
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_BUILD_TESTS=OFF -DTV_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@bash scripts/bench_report.sh $(BENCH_DIR)

# The platform's stand-in server on https://localhost:8443 for trying the coin exchange by hand.
standin: build
	$(RELEASE_DIR)/tools/standin_server/tollvale-standin $(STANDIN_ARGS)

# Redraws the sprites under art/sprites and repacks assets/atlases; no build runs it, its output is
# committed. A contact sheet of every frame goes to build/art/contact-sheet.png.
art: deps
	/usr/bin/python3 tools/art/make_art.py

# Regenerates the pattern sets of the 20 stages from the chunks under art/stages; no build runs it,
# its output under assets/templates/StagePatternSet is committed.
stages:
	/usr/bin/python3 tools/stagegen/stagegen.py

clean:
	rm -rf build
