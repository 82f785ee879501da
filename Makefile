# Drives CMake; `make`, `make test`, `make demo`, `make package`.
BUILD ?= build
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DFT_WERROR=ON
endif

.PHONY: all build test demo bench sanitize fuzz package clean deps-check

all: build

deps-check:
	@command -v cmake >/dev/null || { echo "cmake missing: install the Debian package cmake"; exit 1; }
	@command -v ninja >/dev/null || { echo "ninja missing: install the Debian package ninja-build"; exit 1; }
	@command -v g++ >/dev/null || { echo "g++ missing: install the Debian package g++"; exit 1; }
	@test -f /usr/include/ncurses.h || { echo "ncurses missing: install the Debian package libncurses-dev"; exit 1; }
	@test -d /usr/include/gtest || { echo "GoogleTest missing: install the Debian package libgtest-dev"; exit 1; }
	@test -f /usr/include/zlib.h || { echo "zlib missing: install the Debian package zlib1g-dev"; exit 1; }
	@test -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf || { echo "the PDF font is missing: install the Debian package fonts-dejavu-core"; exit 1; }
	@test -f /usr/share/color/icc/sRGB.icc || { echo "the PDF colour profile is missing: install the Debian package icc-profiles-free"; exit 1; }
	@test -f /usr/include/xlsxwriter.h || { echo "libxlsxwriter missing: install the Debian package libxlsxwriter-dev"; exit 1; }
	@test -f /usr/include/CLI/CLI.hpp || { echo "CLI11 missing: install the Debian package libcli11-dev"; exit 1; }
	@command -v pdftotext >/dev/null && command -v pdffonts >/dev/null || echo "note: pdftotext or pdffonts missing (the PDF read-back tests skip): install the Debian package poppler-utils"
	@command -v tmux >/dev/null || echo "note: tmux missing (end-to-end tests skip): install the Debian package tmux"
	@command -v unzip >/dev/null || echo "note: unzip missing (the workbook read-back tests skip): install the Debian package unzip"

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps-check $(BUILD)/build.ninja
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

demo: build
	@test -d demo || ./$(BUILD)/firetrain-sample --fighters 40 --deleted 3 --history demo
	cd demo && ../$(BUILD)/firetrain

# Times every bulk job beside cat/cp/sync of its bytes (a few minutes) and
# keeps the table in bench/README.md; BENCH_ARGS="--pairs 3 --only report3"
# for fewer pairs or jobs (see build/firetrain_bench --help).
bench: build
	./$(BUILD)/firetrain_bench --readme bench/README.md \
	  --commit "$$(git describe --always --dirty 2>/dev/null)" $(BENCH_ARGS)

# The whole suite under the address and undefined-behaviour sanitizers, built
# into its own folder; a finding fails the test that met it.
SANITIZE_BUILD ?= build-sanitize
sanitize: deps-check
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFT_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j$$(nproc)

# The libFuzzer targets of fuzz/, built with clang under the address and
# undefined-behaviour sanitizers into their own folder, each run for
# FUZZ_SECONDS; fuzz/run.sh says what each found (README: Fuzzing).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@command -v cmake >/dev/null || { echo "cmake missing: install the Debian package cmake"; exit 1; }
	@command -v ninja >/dev/null || { echo "ninja missing: install the Debian package ninja-build"; exit 1; }
	@command -v clang++ >/dev/null || { echo "clang missing: install the Debian package clang"; exit 1; }
	@echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' | \
	  clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null || { \
	  echo "the libFuzzer runtime is missing: install the Debian package libclang-rt-$$(clang++ -dumpversion | cut -d. -f1)-dev"; exit 1; }
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFT_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# build/firetrain_<version>_<arch>.deb; its Depends come from dpkg-shlibdeps.
package: build
	@command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps missing: install the Debian package dpkg-dev"; exit 1; }
	@command -v file >/dev/null || { echo "file missing: install the Debian package file"; exit 1; }
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
