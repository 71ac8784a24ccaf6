# Calvetor — build, test and run.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libcli11-dev clang libclang-rt-14-dev time fonts-liberation2 qt6-translations-l10n
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
CLI := $(BUILD_DIR)/src/calvetor-cli
FUZZ_DIR ?= build-fuzz
ASAN_DIR ?= build-asan
FUZZ_SECONDS ?= 1200
FUZZ_CI_SECONDS ?= 120
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all \
                  -fno-omit-frame-pointer
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
                 UBSAN_OPTIONS=print_stacktrace=1

.PHONY: deps configure build test run demo bench clean \
        fuzz-build fuzz fuzz-ci test-asan

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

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
	rm -rf $(BUILD_DIR)

fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DCALVETOR_BUILD_FUZZER=ON \
	  -DCALVETOR_BUILD_TESTS=OFF -DCALVETOR_BUILD_WINDOW=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target merge_fuzzer

# Inputs found go to $(FUZZ_DIR)/corpus, failing ones to
# $(FUZZ_DIR)/artifacts; fuzz/corpus holds the seeds kept in the repository.
define run_fuzzer
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/artifacts
	$(FUZZ_DIR)/fuzz/merge_fuzzer -max_total_time=$(1) -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_DIR)/artifacts/ $(FUZZ_DIR)/corpus fuzz/corpus
endef

fuzz: fuzz-build
	$(call run_fuzzer,$(FUZZ_SECONDS))

fuzz-ci: fuzz-build
	$(call run_fuzzer,$(FUZZ_CI_SECONDS))

# Every test once more, with memory and undefined-behaviour checks.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(ASAN_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)
