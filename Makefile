# make play   installs what is missing, builds and runs the game
# make test   the same, then runs every test (SANITIZE=1: with AddressSanitizer and UBSan)
# make build  installs what is missing and builds
# make bench  builds optimised and runs the benchmarks
# make fuzz   builds the fuzzing harnesses with clang and runs each FUZZ_SECONDS (default 60)
# make soak   kills the game at random moments while it saves and checks that nothing is lost
# make web    builds the game for a web browser into build-web/ (make web-serve serves it,
#             make web-test tests it in headless Chromium)
# make screenshots  pictures every screen in every language into build/screens/ (index.html)

JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DTAMBERLO_SANITIZE=ON
else
BUILD_DIR ?= build
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

FUZZ_SECONDS ?= 60
SOAK_KILLS ?= 300
SOAK_CAREER_KILLS ?= 60

.PHONY: play test build bench fuzz soak screenshots deps format clean web web-deps web-serve web-test web-bench

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The game plays against the sample house-ad web space, served on 127.0.0.1 for the run, which
# also collects the analytics events the game delivers (appended to the build folder's
# collected_events.jsonl).
play: build
	python3 tools/house_ads/serve.py --root data/house_ads/web --port 8642 \
	    --events $(BUILD_DIR)/collected_events.jsonl -- \
	    $(BUILD_DIR)/tamberlo --house-ads {url}tmb/ --analytics {url}collect $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS) --target tamberlo_benchmarks
	build-release/tamberlo_benchmarks

fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMBERLO_FUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(JOBS)

soak: build
	$(BUILD_DIR)/tamberlo_save_soak --game $(BUILD_DIR)/tamberlo --folder $(BUILD_DIR)/save-soak \
		--write-kills $(SOAK_KILLS) --career-kills $(SOAK_CAREER_KILLS) $(if $(SOAK_SEED),--seed $(SOAK_SEED))

# The browser build: its libraries are built once from Debian's source packages and cached; the
# art and sounds are the desktop tools' own, made in the desktop build folder.
WEB_JOBS ?= 4
WEB_LIB_JOBS ?= 8
WEB_PORT ?= 0

web-deps: deps
	@scripts/install-web-deps

web: web-deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(WEB_JOBS) --target tamberlo_assets tamberlo_screen_check
	prefix=$$(scripts/build-web-libs $(WEB_LIB_JOBS) | tail -1) && \
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
	    -DTAMBERLO_WEB_PREFIX=$$prefix -DTAMBERLO_WEB_ASSETS=$(abspath $(BUILD_DIR))
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(WEB_JOBS)

web-serve: web
	python3 web/serve.py --root build-web --port $(WEB_PORT)

web-test: web
	cd web && node run-tests.mjs ../build-web $(abspath $(BUILD_DIR))

# A mission frame with 10 and 50 enemies in the page (headless Chromium), then in the window
# (under Xvfb), on this machine.
web-bench: web
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(WEB_JOBS) --target tamberlo_page_frames
	cd web && node measure.mjs ../build-web
	cmake --build $(BUILD_DIR) -j $(WEB_JOBS) --target tamberlo_window_benchmarks
	SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
	    $(BUILD_DIR)/tamberlo_window_benchmarks --benchmark_filter=Mission

screenshots: build
	tools/screenshots/make-gallery $(BUILD_DIR)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-release build-fuzz build-web
