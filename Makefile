# Thin wrapper around CMake and Ninja.
BUILD ?= build
JOBS ?= $(shell nproc)
# Where make install puts the suite (GNU style: PREFIX, and DESTDIR for a
# staged install); the Debian package always installs below /usr.
PREFIX ?= /usr/local
DESTDIR ?=

# What a user runs and what make install installs: the program and its
# manual page (not the tests, the tools or the benchmarks).
PROGRAM_TARGETS = zynmenu quorvix_manual_page

.PHONY: all deps configure build program run test test-sanitize bench install uninstall \
        package wheels clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	@scripts/install-deps
	cmake -S . -B $(BUILD) -G Ninja

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM_TARGETS)

run: program
	./$(BUILD)/zynmenu

# The packages the tests need (an older build folder may predate some) are
# installed before they run: a quick check when nothing is missing.
test: build
	@scripts/install-deps
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer. The
# benchmarks are left out: the plain build already compiles them.
test-sanitize:
	@scripts/install-deps
	cmake -S . -B build-asan -G Ninja -DQUORVIX_SANITIZE=ON -DQUORVIX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

bench:
	@scripts/install-deps
	cmake -S . -B build-bench -G Ninja -DQUORVIX_BENCH=ON -DQUORVIX_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

# The layout below PREFIX is in cmake/Install.cmake; the program is stripped,
# so it holds no path of this machine.
install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(abspath $(PREFIX))" --strip

# Removes what make install writes below the same PREFIX (and DESTDIR).
uninstall: program
	DESTDIR="$(DESTDIR)" cmake -DBUILD=$(BUILD) -DPREFIX="$(abspath $(PREFIX))" -P cmake/Uninstall.cmake

# The Debian package, $(BUILD)/packages/quorvix_<version>_<architecture>.deb
# (cmake/Package.cmake).
package: program
	cpack --config $(BUILD)/CPackConfig.cmake -B $(abspath $(BUILD))/packages

clean:
	rm -rf $(BUILD) build-asan build-bench
