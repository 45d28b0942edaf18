# The two everyday commands: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/asan
BENCH_DIR := build/bench
FRAMES ?= 600

.PHONY: deps play build test bench clean headless standin art

deps:
	@bash scripts/deps.sh

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_BUILD_TESTS=OFF -DTV_BUILD_BENCH=OFF

build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

play: build
	@bash scripts/play.sh $(RELEASE_DIR)/tollvale

headless: build
	$(RELEASE_DIR)/tollvale --headless --frames $(FRAMES)

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTV_SANITIZE=ON -DTV_BUILD_BENCH=OFF

test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_BUILD_TESTS=OFF -DTV_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# The platform's stand-in server on https://localhost:8443 for trying the coin exchange by hand.
standin: build
	$(RELEASE_DIR)/tools/standin_server/tollvale-standin $(STANDIN_ARGS)

# Redraws the sprites under art/sprites and repacks assets/atlases; no build runs it, its output is
# committed. A contact sheet of every frame goes to build/art/contact-sheet.png.
art: deps
	/usr/bin/python3 tools/art/make_art.py

clean:
	rm -rf build
