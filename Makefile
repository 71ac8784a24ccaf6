# Calvetor — build, test and run.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake make ccache g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libcli11-dev nlohmann-json3-dev clang clang-format libclang-rt-14-dev time fonts-liberation2 qt6-translations-l10n cmark-gfm \
            dpkg-dev help2man locales
# The Windows build: MinGW-w64 from Debian, its tests run under Wine.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 googletest libcli11-dev \
                    nlohmann-json3-dev cmake make \
                    xvfb xauth nsis
WIN_DIR ?= build-windows
PACKAGE_DIR ?= build-packages
# What the package tests use besides the packages themselves.
PACKAGE_TEST_PACKAGES := desktop-file-utils xvfb xauth xdotool man-db
WINE_ENV := WINEPREFIX=$(abspath $(WIN_DIR))/wineprefix WINEDEBUG=-all \
            WINEDLLOVERRIDES="mscoree,mshtml="
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# A compiler cache kept between runs, outside the checkout (ccache's own
# folder in the home): a fresh clone compiles again only what changed
# since any earlier build on this machine. Paths are taken relative to the
# checkout, so two clones share the cached objects. It is looked for when
# a build is configured, after `make deps` may have installed it on a new
# machine.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
LAUNCHER = $(if $(shell command -v ccache 2>/dev/null), \
             -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
             -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CLI := $(BUILD_DIR)/src/calvetor-cli
FUZZ_DIR ?= build-fuzz
ASAN_DIR ?= build-asan
FUZZ_SECONDS ?= 1200
FUZZ_CI_SECONDS ?= 120
# Each run shares its time between the three targets: a quarter to the
# checker, whose inputs are single files in memory and run fast, a quarter
# to the repair, the rest to the merge.
check_share = $(shell expr $(1) / 4)
fix_share = $(shell expr $(1) / 4)
merge_share = $(shell expr $(1) - $(1) / 2)
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all \
                  -fno-omit-frame-pointer
TSAN_DIR ?= build-tsan
TSAN_FLAGS := -fsanitize=thread -fno-omit-frame-pointer
# A program ended by an interrupt ends at once, in the signal handler,
# without joining its threads; elsewhere a thread left unjoined ends the
# program (std::thread), so the sanitizer's reports of threads never joined
# would only repeat the interrupt tests.
TSAN_ENV := TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 \
            report_thread_leaks=0 suppressions=$(abspath tests/tsan.supp)"
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
                 UBSAN_OPTIONS=print_stacktrace=1

.PHONY: deps deps-windows configure build test run demo bench clean \
        fuzz-build fuzz fuzz-ci test-asan test-tsan windows test-windows run-windows \
        package test-packages format format-check pictures

# Installs those of the packages $(1) that are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

deps-windows:
	$(call install_missing,$(WINDOWS_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/calvetor

demo: build
	@out=$$(mktemp -d) && \
	$(CLI) merge samples/origem.txt samples/secundario.txt "$$out/Agrupado.txt" && \
	$(CLI) remove-51 "$$out/Agrupado.txt" && \
	echo "Arquivos em $$out"

# Not part of `test`: it writes about a gigabyte of temporary files and
# takes a minute or two.
bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target calvetor-cli calvetor-bench-data
	bench/run_bench.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(WIN_DIR)

# calvetor-cli.exe and calvetor.exe, statically linked, in $(WIN_DIR)/src
windows: deps-windows
	cmake -S . -B $(WIN_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake $(LAUNCHER) \
	  -DCMAKE_BUILD_TYPE=Release -DCALVETOR_BUILD_WINDOW=OFF
	cmake --build $(WIN_DIR) -j $(JOBS) --target calvetor-cli calvetor

# The Windows tests under Wine, in a prefix of their own; the Linux build's
# program is there to compare bytes with.
test-windows: windows build
	cmake -S . -B $(WIN_DIR) -DCALVETOR_LINUX_CLI=$(abspath $(CLI))
	cmake --build $(WIN_DIR) -j $(JOBS)
	@# The display is large enough for the window at 150%.
	$(WINE_ENV) xvfb-run -a -s "-screen 0 1920x1200x24" \
	  tests/windows/run_under_wine.sh $(WIN_DIR) $(JOBS)

# The window program under Wine, on this machine's display, in a prefix of
# its own: the tests' prefix draws windows for a display with no window
# manager.
run-windows: windows
	WINEPREFIX=$(abspath $(WIN_DIR))/wineprefix-run WINEDEBUG=-all \
	  WINEDLLOVERRIDES="mscoree,mshtml=" wine $(WIN_DIR)/src/calvetor.exe

# The three packages, in $(PACKAGE_DIR): the Debian package, the Windows
# installer and the portable copy.
package: build windows
	cmake -S . -B $(WIN_DIR) -DCALVETOR_MANUAL_DIR=$(abspath $(BUILD_DIR))/docs/manual
	cmake --build $(WIN_DIR) -j $(JOBS) --target packages
	rm -rf $(PACKAGE_DIR) && mkdir -p $(PACKAGE_DIR)
	cd $(BUILD_DIR) && cpack -G DEB -B $(abspath $(PACKAGE_DIR))
	rm -rf $(PACKAGE_DIR)/_CPack_Packages
	cp $(WIN_DIR)/packages/* $(PACKAGE_DIR)/
	@ls -l $(PACKAGE_DIR)

VERSION = $(shell sed -n 's/^project[(]calvetor VERSION \([0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
# Each package installed for real: the .deb on this machine (and removed
# again), the installer and the portable copy under Wine.
test-packages: package
	$(call install_missing,$(PACKAGE_TEST_PACKAGES))
	makensis -V2 -DVERSION=0.9 -DVERSION4=0.9.0.0 -DBIN_DIR=$(abspath $(WIN_DIR))/src \
	  -DARTWORK=$(abspath src/artwork) -DOUT_FILE=$(abspath $(WIN_DIR))/older-setup.exe \
	  -DMANUAL_DIR=$(abspath $(BUILD_DIR))/docs/manual \
	  packaging/windows/calvetor.nsi
	tests/packages/deb_test.sh $(abspath $(PACKAGE_DIR))/calvetor_$(VERSION)_amd64.deb \
	  $(VERSION) $(abspath samples)
	tests/packages/windows_installer_test.sh \
	  $(abspath $(PACKAGE_DIR))/Calvetor-$(VERSION)-setup.exe $(VERSION) \
	  $(abspath samples) $(abspath $(WIN_DIR))/older-setup.exe
	tests/packages/portable_zip_test.sh \
	  $(abspath $(PACKAGE_DIR))/Calvetor-$(VERSION)-portable.zip $(VERSION) \
	  $(abspath samples)

fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DCMAKE_CXX_COMPILER=clang++ -DCALVETOR_BUILD_FUZZER=ON \
	  -DCALVETOR_BUILD_TESTS=OFF -DCALVETOR_BUILD_WINDOW=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target merge_fuzzer check_fuzzer fix_fuzzer

# run_fuzzer TARGET,SECONDS,CORPUS: inputs found go to $(FUZZ_DIR)/CORPUS,
# failing ones to $(FUZZ_DIR)/artifacts; fuzz/CORPUS holds the seeds kept
# in the repository.
define run_fuzzer
	mkdir -p $(FUZZ_DIR)/$(3) $(FUZZ_DIR)/artifacts
	$(FUZZ_DIR)/fuzz/$(1) -max_total_time=$(2) -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_DIR)/artifacts/ $(FUZZ_DIR)/$(3) fuzz/$(3)
endef

# The three targets within the given seconds.
define run_fuzzers
	$(call run_fuzzer,merge_fuzzer,$(call merge_share,$(1)),corpus)
	$(call run_fuzzer,check_fuzzer,$(call check_share,$(1)),check_corpus)
	$(call run_fuzzer,fix_fuzzer,$(call fix_share,$(1)),fix_corpus)
endef

fuzz: fuzz-build
	$(call run_fuzzers,$(FUZZ_SECONDS))

fuzz-ci: fuzz-build
	$(call run_fuzzers,$(FUZZ_CI_SECONDS))

# Every test once more, with memory and undefined-behaviour checks.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(ASAN_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# The tests of the code that runs threads (the label `threads`) under
# ThreadSanitizer, in a build of their own; tests/tsan.supp names the
# libraries whose reports are left out.
test-tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DCMAKE_CXX_FLAGS="$(TSAN_FLAGS)"
	cmake --build $(TSAN_DIR) -j $(JOBS) --target thread_tests
	$(TSAN_ENV) ctest --test-dir $(TSAN_DIR) --output-on-failure -j $(JOBS) -L threads

# The pictures the documents show, remade into docs/ from the windows as
# the tests draw them; `make test` saves them into a temporary folder.
pictures: build
	CALVETOR_PICTURES_DIR=$(CURDIR)/docs QT_QPA_PLATFORM=offscreen \
	  $(BUILD_DIR)/tests/qt/main_window_layout_test savesPictureForTheDocs
	CALVETOR_PICTURES_DIR=$(CURDIR)/docs QT_QPA_PLATFORM=offscreen \
	  $(BUILD_DIR)/tests/qt/report_window_test savesPictureForTheDocs
	CALVETOR_PICTURES_DIR=$(CURDIR)/docs QT_QPA_PLATFORM=offscreen \
	  $(BUILD_DIR)/tests/qt/month_window_test executarMergesTheSamples
	@echo "docs/window.png, docs/report.png and docs/month.png remade; the Windows ones:" \
	  "docs/window_windows_picture.sh, docs/report_windows_picture.sh"

# The C++ sources git knows, in the house style of .clang-format.
FORMATTED = $(shell git ls-files '*.cpp' '*.hpp' '*.h')

format:
	$(call install_missing,clang-format)
	@clang-format -i $(FORMATTED)

format-check:
	$(call install_missing,clang-format)
	@clang-format --dry-run --Werror $(FORMATTED) && echo "format-check: $(words $(FORMATTED)) files in the house style"
