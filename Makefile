# The two commands of the README: `make run` and `make test`.
# Both install what is missing from Debian's packages first, then configure and build into build/.
# `make paket` builds the Debian package in build-paket/ (scripts/paket.sh).

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=

# What building and playing need (`make run`):
#   cmake ninja-build g++ make  the build
#   qt6-base-dev            Qt Widgets
#   qt6-translations-l10n   Qt's own German texts ("Strg+", dialog buttons)
#   fonts-liberation2       the sans-serif face in place of the classic dialog font: the same
#                           widths, so the fixed-size result panels hold their texts
#   fonts-dejavu-core       the face of the help pages, and the fallback
#   librsvg2-bin            rsvg-convert: the icon's PNG sizes from its SVG, at build time
#   qt6-charts-dev          Qt Charts: the chart of the last solved times in "Statistik"
#   libqt6opengl6-dev       the CMake package of Qt OpenGL, which Qt Charts' CMake package
#                           requires but qt6-charts-dev does not pull in
RUN_PACKAGES = cmake ninja-build g++ make qt6-base-dev qt6-translations-l10n fonts-liberation2 \
               fonts-dejavu-core librsvg2-bin qt6-charts-dev libqt6opengl6-dev
# What the tests, the benchmarks and the CI checks need on top (`make test`):
#   libgtest-dev libgmock-dev libbenchmark-dev   GoogleTest and Google Benchmark
#   xvfb xdotool x11-utils  real-window tests: an X server, real pointer input, window lookup
#   clang libclang-rt-14-dev  libFuzzer and the sanitizer run-times for the fuzz target
#   clang-format            the format check of the sources (.ci/format)
#   desktop-file-utils      desktop-file-validate for the menu entry
#   appstream               appstreamcli validate for the metainfo
#   shared-mime-info        update-mime-database reads the file type
#   man-db                  man -l renders the man pages, with their warnings
#   file                    the icon sizes in the install tree test
#   dbus-bin dbus-daemon    dbus-run-session: the private session bus of the screen-reader test
#   at-spi2-core            the accessibility bus launcher and registry a screen reader reads
#   python3-pyatspi         the AT-SPI client that test reads the game through
#   dpkg-dev build-essential debhelper  the Debian package (debian/, scripts/paket.sh):
#                           dpkg-buildpackage and dpkg-shlibdeps, the build-essential set
#                           that dpkg-checkbuilddeps asks for, and dh with its CMake build
#   lintian                 Debian's checks of the built package
#   libx11-dev              bench-groesse resizes the game's window through the X server
TEST_PACKAGES = libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils \
                clang libclang-rt-14-dev clang-format desktop-file-utils appstream \
                shared-mime-info man-db file dbus-bin dbus-daemon at-spi2-core \
                python3-pyatspi dpkg-dev build-essential debhelper lintian libx11-dev

# CI=true (as in .ci/run) builds with every warning an error.
ifeq ($(CI),true)
CMAKE_ARGS += -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
endif

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps deps-run deps-test configure build run test bench check-bench bench-start paket clean

# Installs those of the packages named in $(1) that are missing.
define INSTALLIEREN
	@missing=""; \
	for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps-run:
	$(call INSTALLIEREN,$(RUN_PACKAGES))

deps-test: deps-run
	$(call INSTALLIEREN,$(TEST_PACKAGES))

deps: deps-test

# Without the test frameworks the configuration leaves tests and benchmarks out; once `make
# test` has installed them, the same build folder picks them up.
configure: deps-run
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD)

run: build
	./$(BUILD)/bin/tavelo-allein

# The build after the packages, also under make -j.
test: deps-test
	$(MAKE) --no-print-directory build
	@$(MAKE) --no-print-directory check-bench
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --timeout 600 -j $$(nproc)

# With Google Benchmark installed (one of TEST_PACKAGES) every benchmark program the sources
# define must have been built: a configuration that leaves one out fails here.
check-bench:
	@if [ -f /usr/include/benchmark/benchmark.h ]; then \
	  fehlt=""; \
	  for b in $$(sed -n 's/^add_executable(\(bench-[a-z0-9-]*\).*/\1/p' $$(find bench -name CMakeLists.txt)); do \
	    [ -x $(BUILD)/bin/$$b ] || fehlt="$$fehlt $$b"; \
	  done; \
	  if [ -n "$$fehlt" ]; then echo "benchmark programs not built:$$fehlt"; exit 1; fi; \
	fi

# Every benchmark, bench-start offscreen and on an X server of its own.
bench: deps-test
	$(MAKE) --no-print-directory build
	@for b in $(BUILD)/bin/bench-*; do echo "== $$b"; $$b || exit 1; done
	@echo "== $(BUILD)/bin/bench-start --xvfb"; $(BUILD)/bin/bench-start --xvfb

# One benchmark: make bench-layout, make bench-groesse, ... (Google Benchmark options in ARGS).
bench-%: deps-test
	$(MAKE) --no-print-directory build
	./$(BUILD)/bin/bench-$* $(ARGS)

# The start-up offscreen and on an X server of its own.
bench-start: deps-test
	$(MAKE) --no-print-directory build
	./$(BUILD)/bin/bench-start $(ARGS)
	./$(BUILD)/bin/bench-start --xvfb $(ARGS)

# From a copy of the checkout's files, checked by lintian; the packages land in build-paket/.
paket: deps-test
	scripts/paket.sh build-paket

clean:
	rm -rf $(BUILD)
