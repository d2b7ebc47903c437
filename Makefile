# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - installs what is missing, builds, starts Pimo
# make test  - installs what is missing, builds with sanitizers, runs every test headless
# make bench - builds optimised and prints the benchmark ratios
# make install [DESTDIR=...] [PREFIX=/usr/local]

PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
BUILD := build/release
TESTBUILD := build/test
CMAKE_COMMON := -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX)

.PHONY: all deps build run test bench install format format-check clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DPIMO_BENCH=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/pimo

$(TESTBUILD)/build.ninja:
	cmake -S . -B $(TESTBUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DPIMO_SANITIZE=ON -DPIMO_WERROR=ON

test: deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	bash bench/startup.sh $(BUILD)
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || true; done

install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
