# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test

BUILD ?= build
JOBS  ?= $(shell nproc)

# Debian packages the build and the tests need: qt6-wayland lets the game
# open its window in a Wayland session; scdoc writes the manual page; the
# last three run the window under Xvfb and read its WM_CLASS.
PACKAGES = cmake make g++ clang clang-format libclang-rt-14-dev qt6-base-dev qt6-base-private-dev qt6-svg-dev \
           qt6-wayland libgtest-dev fonts-dejavu-core scdoc xvfb x11-utils xdotool

# What a target needs beyond those; `deps` installs whatever is missing.
NEEDED = $(PACKAGES)

# The web host: Debian's emscripten (its minifier needs node-acorn), the
# icons drawn by rsvg-convert, and chromium for its tests; npm and node only
# where the machine has none.
WEB_PACKAGES = emscripten node-acorn librsvg2-bin chromium $(if $(shell command -v node),,nodejs) \
               $(if $(shell command -v npm),,npm)
WEB_BUILD = $(BUILD)-web
WEB_PORT ?= 8000
# The browser tests' server port; 0 lets the system choose a free one.
WEB_TEST_PORT ?= 0

# What only the benchmarks need: make bench, bench-startup, bench-idle, bench-latency.
BENCH_PACKAGES = libbenchmark-dev libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev
IDLE_SECONDS ?= 60
LATENCY_GAMES ?= 3

PREFIX ?= /usr/local

SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
FUZZ_SECONDS ?= 5

.PHONY: run test build deps format sanitize threads fuzz arms-sheet install package clean
.PHONY: bench bench-build bench-startup bench-idle bench-latency web web-run web-test bench-web

run: build
	$(BUILD)/app/landskap

# The sanitizer, fuzzer and web builds treat warnings as errors. The plain
# build in $(BUILD) does not: `make run` and `make test` share it, so neither
# rebuilds the tree after the other, and a newer compiler's new warning never
# keeps a player from the game (the sanitizer build, from the same sources,
# still fails the tests on it).
WERROR ?= OFF
sanitize threads fuzz web: WERROR = ON
CONFIGURE = -DLANDSKAP_WERROR=$(WERROR)

# Each stage prints its own summary: the sanitizer suite, the fuzzer, the
# web host in the browser, and last the plain suite, so its summary closes
# the output.
test: NEEDED = $(PACKAGES) $(WEB_PACKAGES)
test: build format sanitize threads fuzz web-test
	cd $(BUILD) && ctest --output-on-failure

# The C++ sources as .clang-format has them: a file that is not fails the run.
format: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror && echo "Format: every C++ file as .clang-format has it"

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE)
	cmake --build $(BUILD) -j$(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$(SANITIZERS)" $(CONFIGURE)
	cmake --build $(BUILD)-asan -j$(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure

# The code that runs on several threads, the arms rendered on every core,
# built with ThreadSanitizer and run once.
threads: deps
	cmake -S . -B $(BUILD)-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=-fsanitize=thread" $(CONFIGURE)
	cmake --build $(BUILD)-tsan --target picture_tests -j$(JOBS)
	TSAN_OPTIONS=halt_on_error=1 $(BUILD)-tsan/tests/picture_tests --gtest_filter='Pictures.Arms*'

# The record table fuzzer, for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=3600 for a long run).
# New inputs it finds go to $(BUILD)-fuzz/corpus; tests/fuzz/corpus holds the seeds.
# Its progress goes to $(BUILD)-fuzz/fuzz.log; the last lines say how it ended.
fuzz: deps
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DLANDSKAP_FUZZ=ON -DBUILD_TESTING=OFF \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE)
	cmake --build $(BUILD)-fuzz --target record_fuzz -j$(JOBS)
	mkdir -p $(BUILD)-fuzz/corpus
	@if $(BUILD)-fuzz/record_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(BUILD)-fuzz/ \
	    $(BUILD)-fuzz/corpus tests/fuzz/corpus > $(BUILD)-fuzz/fuzz.log 2>&1; then \
	    grep -E '^#[0-9]+.*DONE|^Done' $(BUILD)-fuzz/fuzz.log | tail -n 2; \
	    echo "Fuzzer: no failure in $(FUZZ_SECONDS) s (progress in $(BUILD)-fuzz/fuzz.log)"; \
	else tail -n 40 $(BUILD)-fuzz/fuzz.log; echo "Fuzzer: FAILED (see above and $(BUILD)-fuzz/fuzz.log)"; exit 1; fi

# The web host: $(WEB_BUILD)/site is the whole site, for any static server.
web web-run web-test bench-web: NEEDED = $(PACKAGES) $(WEB_PACKAGES)
web: deps
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release $(CONFIGURE)
	cmake --build $(WEB_BUILD) -j$(JOBS)

web-run: web
	node web/serve.mjs $(WEB_BUILD)/site $(WEB_PORT)

# puppeteer-core, as package-lock.json pins it.
node_modules/.package-lock.json: package-lock.json | deps
	npm ci --no-audit --no-fund

# The browser tests, every tests/web/*.test.mjs, in headless chromium, one
# file after the other (two chromiums at once crowd a small machine, and
# node 18 cannot be told to run its files one at a time); their whole log
# is $(WEB_BUILD)/web-test.log, printed when one fails, and their counts are
# summed.
web-test: web node_modules/.package-lock.json
	@log=$(WEB_BUILD)/web-test.log; : > $$log; ok=1; pass=0; fail=0; \
	for file in tests/web/*.test.mjs; do \
	    if ! SITE=$(CURDIR)/$(WEB_BUILD)/site WEB_TEST_PORT=$(WEB_TEST_PORT) \
	        node --test --test-reporter=tap $$file > $$log.part 2>&1; then ok=0; fi; \
	    cat $$log.part >> $$log; \
	    n=$$(sed -n 's/^# pass \([0-9]*\)/\1/p' $$log.part | tail -n 1); pass=$$((pass + $${n:-0})); \
	    n=$$(sed -n 's/^# fail \([0-9]*\)/\1/p' $$log.part | tail -n 1); fail=$$((fail + $${n:-0})); \
	done; rm -f $$log.part; \
	if [ $$ok = 1 ]; then grep -E '^(not )?ok |^# At ' $$log; else cat $$log; fi; \
	echo "Browser tests: $$pass passed, $$fail failed"; \
	[ $$ok = 1 ] && [ $$pass -gt 0 ]

# The web host's first paint, size and answer times in headless chromium.
bench-web: web node_modules/.package-lock.json
	node bench/web.mjs $(WEB_BUILD)/site

# The program (in games/), its menu entry, icon, AppStream data, manual page,
# copyright and changelog under PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD)/: the program built apart in $(BUILD)-deb with
# Debian's own compiler and linker flags (dpkg-buildflags, all hardening on),
# its dependencies worked out from the program, and checked by lintian: an
# error or a warning fails the target.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: NEEDED = $(PACKAGES) dpkg-dev file lintian
package: deps
	CXXFLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" LDFLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	    cmake -S . -B $(BUILD)-deb -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-deb --target landskap docs -j$(JOBS)
	rm -f $(BUILD)/landskap_*.deb
	cd $(BUILD)-deb && cpack -G DEB -B $(abspath $(BUILD))
	lintian --fail-on error,warning --display-info $(BUILD)/landskap_*.deb

# Benchmarks, built in $(BUILD)-bench and never part of `make test`: the inner
# work (Google Benchmark); the game's start-up against an empty Qt window, ten
# pairs under a private Xvfb; the game at rest during a game, with the clock's
# drift, over IDLE_SECONDS; each click's time to the screen, over
# LATENCY_GAMES whole games at device pixel ratio 1 and 2.
bench bench-build bench-startup bench-idle bench-latency: NEEDED = $(PACKAGES) $(BENCH_PACKAGES)
bench: bench-build
	$(BUILD)-bench/bench/landskap_bench

bench-startup: bench-build
	bench/startup.sh $(BUILD)-bench

bench-idle: bench-build
	bench/idle.sh $(BUILD)-bench $(IDLE_SECONDS)

bench-latency: bench-build
	bench/latency.sh $(BUILD)-bench $(LATENCY_GAMES)

bench-build: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANDSKAP_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j$(JOBS)

# The coats of arms side by side, as the game draws them: arms-sheet.png
arms-sheet: build
	$(BUILD)/arms_sheet arms-sheet.png assets/arms

deps:
	@missing=$$(for p in $(NEEDED); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    sudo=; [ "$$(id -u)" -eq 0 ] || sudo=sudo; \
	    $$sudo apt-get update && \
	    $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

# Every build goes, but not the table `make run` plays on: $(BUILD)/app/Record.dat
# (a file or a link) stays where it is.
clean:
	rm -rf "$(BUILD)-asan" "$(BUILD)-tsan" "$(BUILD)-fuzz" "$(BUILD)-bench" "$(BUILD)-deb" "$(WEB_BUILD)" node_modules
	if [ -e "$(BUILD)/app/Record.dat" ] || [ -L "$(BUILD)/app/Record.dat" ]; then \
	    find "$(BUILD)" -mindepth 1 ! -path "$(BUILD)/app" ! -path "$(BUILD)/app/Record.dat" -delete; \
	else rm -rf "$(BUILD)"; fi
