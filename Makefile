# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - installs what is missing, builds, starts Pimo
# make test  - installs what is missing, builds with sanitizers, runs every test headless
# make bench - builds optimised and prints the benchmark ratios
# make fuzz [FUZZ_SECONDS=600] - builds the fuzzers with clang, runs each reader's fuzzer that long
# make install [DESTDIR=...] [PREFIX=/usr/local]
# make deb   - builds the Debian package build/deb/pimo_<version>_<arch>.deb and checks that it starts

PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
BUILD := build/release
TESTBUILD := build/test
FUZZBUILD ?= build/fuzz
FUZZ_SECONDS ?= 600
DEBBUILD := build/deb
CMAKE_COMMON := -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX)

.PHONY: all deps build run test bench fuzz install deb format format-check clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DPIMO_BENCH=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/pimo

# The benchmarks are built here too (not run), so that a change that breaks one fails the tests.
$(TESTBUILD)/build.ninja:
	cmake -S . -B $(TESTBUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DPIMO_SANITIZE=ON -DPIMO_WERROR=ON -DPIMO_BENCH=ON

test: deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	bash bench/startup.sh $(BUILD)
	bash bench/zoom.sh $(BUILD)
	bash bench/plans_startup.sh $(BUILD)
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b" || true; done

# Fuzzing wants clang's libFuzzer; a build of its own, as nothing else is built with clang.
$(FUZZBUILD)/build.ninja:
	cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DPIMO_SANITIZE=ON -DPIMO_FUZZ=ON -DBUILD_TESTING=OFF

fuzz: deps $(FUZZBUILD)/build.ninja
	cmake --build $(FUZZBUILD) --target fuzzers -j $(JOBS)
	bash tests/fuzz/run-fuzzers.sh $(FUZZBUILD) $(FUZZ_SECONDS)

install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD)

# A build of its own for the package, as Debian builds one: its compiler flags (hardening, paths of this
# machine mapped away), no tests, a warning is no error, and no source-tree fallback, so the packaged
# program names no path of this machine.
DEBFLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
$(DEBBUILD)/build.ninja:
	CXXFLAGS="$$($(DEBFLAGS) CPPFLAGS) $$($(DEBFLAGS) CXXFLAGS)" LDFLAGS="$$($(DEBFLAGS) LDFLAGS)" \
	cmake -S . -B $(DEBBUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=None \
	    -DBUILD_TESTING=OFF -DPIMO_WERROR=OFF -DPIMO_SOURCE_TREE_FALLBACK=OFF

# The check: unpacked and started; lintian without an error or warning; installed by apt-get on fresh
# debootstrap roots (kept in build/deb/roots, the bare one reused) with and without recommends.
deb: deps $(DEBBUILD)/build.ninja
	@bash scripts/install-deps.sh deb
	cmake --build $(DEBBUILD) -j $(JOBS)
	rm -f $(DEBBUILD)/pimo_*.deb
	cd $(DEBBUILD) && cpack -G DEB
	bash tests/e2e/install_test.sh --deb $(DEBBUILD)/pimo_*.deb
	lintian --fail-on error,warning --tag-display-limit 0 $(DEBBUILD)/pimo_*.deb
	bash tests/package/debootstrap_test.sh $(DEBBUILD)/pimo_*.deb $(DEBBUILD)/roots

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
