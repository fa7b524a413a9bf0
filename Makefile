# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test

BUILD ?= build
JOBS  ?= $(shell nproc)

# Debian packages the build and the tests need: scdoc writes the manual
# page; the last three run the window under Xvfb and read its WM_CLASS.
PACKAGES = cmake make g++ clang libclang-rt-14-dev qt6-base-dev qt6-base-private-dev qt6-svg-dev libgtest-dev \
           fonts-dejavu-core scdoc xvfb x11-utils xdotool

# What a target needs beyond those; `deps` installs whatever is missing.
NEEDED = $(PACKAGES)

# What only the benchmarks need: make bench, bench-startup, bench-idle.
BENCH_PACKAGES = libbenchmark-dev libxcb1-dev
IDLE_SECONDS ?= 60

PREFIX ?= /usr/local

SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
FUZZ_SECONDS ?= 5

.PHONY: run test build deps sanitize fuzz arms-sheet install package clean
.PHONY: bench bench-build bench-startup bench-idle

run: build
	$(BUILD)/app/landskap

# The plain suite runs last, so its summary closes the output.
test: build sanitize fuzz
	cd $(BUILD) && ctest --output-on-failure

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$(SANITIZERS)"
	cmake --build $(BUILD)-asan -j$(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure

# The record table fuzzer, for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=3600 for a long run).
# New inputs it finds go to $(BUILD)-fuzz/corpus; tests/fuzz/corpus holds the seeds.
fuzz: deps
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DLANDSKAP_FUZZ=ON -DBUILD_TESTING=OFF \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $(SANITIZERS)"
	cmake --build $(BUILD)-fuzz --target record_fuzz -j$(JOBS)
	mkdir -p $(BUILD)-fuzz/corpus
	$(BUILD)-fuzz/record_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(BUILD)-fuzz/ \
	    $(BUILD)-fuzz/corpus tests/fuzz/corpus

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
# drift, over IDLE_SECONDS.
bench bench-build bench-startup bench-idle: NEEDED = $(PACKAGES) $(BENCH_PACKAGES)
bench: bench-build
	$(BUILD)-bench/bench/landskap_bench

bench-startup: bench-build
	bench/startup.sh $(BUILD)-bench

bench-idle: bench-build
	bench/idle.sh $(BUILD)-bench $(IDLE_SECONDS)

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

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-bench $(BUILD)-deb
