# The two commands of the README: `make run` and `make test`.
# Both install what is missing from Debian's packages first, then configure and build into build/.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=

# Every package the build, the tests and the benchmarks need:
#   qt6-base-dev            Qt Widgets and Qt Test
#   qt6-translations-l10n   Qt's own German texts ("Strg+", dialog buttons)
#   fonts-liberation2       the sans-serif face in place of the classic dialog font: the same
#                           widths, so the fixed-size result panels hold their texts
#   fonts-dejavu-core       the face of the help pages, and the fallback
#   libgtest-dev libgmock-dev libbenchmark-dev   GoogleTest and Google Benchmark
#   xvfb xdotool x11-utils  real-window tests: an X server, real pointer input, window lookup
#   clang libclang-rt-14-dev  libFuzzer and the sanitizer run-times for the fuzz target
PACKAGES = cmake ninja-build g++ make qt6-base-dev qt6-translations-l10n fonts-liberation2 fonts-dejavu-core \
           libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils \
           clang libclang-rt-14-dev

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps configure build run test bench clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD)

run: build
	./$(BUILD)/bin/tavelo-allein

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j $$(nproc)

bench: build
	@for b in $(BUILD)/bin/bench-*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
