# Thymewise: `make run` starts the program, `make test` runs every test, `make package-check`
# builds the Debian package and checks it.
MAKEFLAGS += --no-print-directory
# Each build is a preset of CMakePresets.json (`cmake --list-presets`), which names its folder:
# build/ (default), build-run/, build-wine/, build-bench/, build-sanitize/, build-clang/,
# build-fuzz/, build-windows/, build-web/ and build-release/. Each target here is the preset's
# configure, build and test, after the packages it needs: where a workflow preset of the same
# name does all of them, `cmake --workflow --preset NAME` (which runs without make too).
BUILD := build
ifneq ($(BUILD),build)
$(error BUILD=$(BUILD): the presets name the build folders (build/, build-sanitize/, ...))
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# What building and running the program needs, and what its tests need besides.
PACKAGES := cmake g++ make pkg-config libncurses-dev dpkg-dev
TEST_PACKAGES := libgtest-dev libvterm-dev groff-base man-db
# hardening-check (devscripts, without its recommendations), for the one test that checks the
# built program's hardening and skips itself without it: in CI, where nothing may be skipped,
# the targets that run that test install it.
HARDENING_CHECK := $(if $(filter true,$(CI)),--no-install-recommends devscripts)
# What dpkg-buildpackage needs beyond the build-dependencies, and what checks the package.
PACKAGE_TOOLS := build-essential debhelper
PACKAGE_CHECK_TOOLS := lintian devscripts autopkgtest

.PHONY: all run test build configure deps sanitize fuzz clean format-check clang-test \
  bench-build release-build

all: build

# Installs what a fresh Debian machine lacks, waiting for another install to finish; or, where
# we may not install, names every package missing, at once, and stops. Each target names all it
# needs before it builds anything. An apt-get option applies to the packages after it.
define install
	@tools/need-packages $(1)
endef

deps:
	$(call install,$(PACKAGES) $(TEST_PACKAGES))

# A preset configured (its messages kept for errors), built, and its tests run; or the
# workflow preset that does these in one.
define configure
	@cmake --preset $(1) $(2) >/dev/null
endef
define build
	@cmake --build --preset $(1) -j $(JOBS)
endef
define check
	@ctest --preset $(1) -j $(JOBS)
endef
define workflow
	@CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) CTEST_PARALLEL_LEVEL=$(JOBS) cmake --workflow --preset $(1)
endef

# Warnings are errors in every developer preset (a plain cmake configure leaves them warnings).
configure: deps
	$(call configure,default)

build: configure
	$(call build,default)

# Only the program, in a folder of its own: the tests are built by `make test`.
run:
	$(call install,$(PACKAGES))
	$(call configure,run)
	$(call build,run)
	@$(BUILD)-run/thymewise

# The suite (the wine tests are make windows-test's). As any user once the packages are
# installed: who may not install them is told which are missing.
test:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) $(HARDENING_CHECK))
	$(call workflow,default)

# The Debian source and binary packages, built by dpkg-buildpackage -us -uc from a copy of the
# tree, into $(BUILD)/deb/: thymewise_<version>_<arch>.deb, its .changes, the .dsc and the
# source tarball. The build runs the suite too, unless DEB_BUILD_OPTIONS=nocheck.
.PHONY: package package-check dist release-check
package:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) --no-install-recommends $(PACKAGE_TOOLS))
	@BUILD=$(BUILD) JOBS=$(JOBS) bash release/package.sh

# The Debian package built (its build-time run of the suite left out: `make test` runs it)
# and checked: its fields and files, lintian, hardening-check, and the tests of
# debian/tests on the package installed here (autopkgtest's null runner, so as root). In CI
# (CI=true) a check that cannot run fails.
package-check:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) \
	  --no-install-recommends $(PACKAGE_TOOLS) $(PACKAGE_CHECK_TOOLS))
	@BUILD=$(BUILD) JOBS=$(JOBS) DEB_BUILD_OPTIONS="nocheck $(DEB_BUILD_OPTIONS)" bash release/package.sh
	@bash tests/package/check-package.sh $(BUILD)/deb

# The committed tree as $(BUILD)/thymewise-<version>.tar.gz.
dist:
	@BUILD=$(BUILD) bash release/dist.sh

# Two builds of the tarball in two folders give the same packages and the same Windows zip;
# the tarball's make format-check and make test pass.
release-check:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) \
	  --no-install-recommends $(PACKAGE_TOOLS) diffoscope-minimal $(WINDOWS_PACKAGES))
	@BUILD=$(BUILD) JOBS=$(JOBS) bash release/check.sh

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# The standard library checks its own preconditions too (bounds of [], front() of empty).
sanitize:
	$(call install,$(PACKAGES) $(TEST_PACKAGES))
	$(call workflow,sanitize)

# Each libFuzzer target, a test of FUZZ_SECONDS, from the seeds in tests/fuzz/corpus and what
# the earlier runs found (build-fuzz/corpus); a crash is left in build-fuzz/.
FUZZ_SECONDS ?= 60
fuzz:
	$(call install,cmake make pkg-config libncurses-dev clang libclang-rt-dev)
	$(call configure,fuzz,-DTHYMEWISE_FUZZ_SECONDS=$(FUZZ_SECONDS))
	$(call build,fuzz)
	$(call check,fuzz)

# Every C++ file of the tree (tools/tree-files: git's, or a tarball's) as .clang-format has
# it; `clang-format -i FILE` puts one right.
format-check:
	$(call install,clang-format)
	@tools/tree-files '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror

# The whole test suite again, built by clang beside gcc (the package is gcc's: make test checks it).
clang-test:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) clang $(HARDENING_CHECK))
	$(call workflow,clang)

# A plain Release configure, as a user or a distribution makes it (warnings stay warnings),
# built and tested with gcc.
release-build:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) $(HARDENING_CHECK))
	$(call workflow,release)

# The benchmark tools built, not run, so that they keep up with the program.
bench-build:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) libbenchmark-dev)
	$(call workflow,bench)

clean:
	rm -rf $(BUILD) $(BUILD)-run $(BUILD)-wine $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-fuzz \
	  $(BUILD)-clang $(BUILD)-windows $(BUILD)-release $(BUILD)-web

# The program measured in a terminal beside dialog and whiptail, and microbenchmarks of its
# hot pieces (docs/performance.md). BENCH_ARGS go to terminal_bench, MICRO_ARGS to micro_bench.
# The web page's figures come last, from headless Chromium (WEB_RUNS runs), then Lighthouse's
# scores (LIGHTHOUSE_RUNS runs a form).
.PHONY: bench
bench:
	@tools/need-node 20
	$(call install,$(PACKAGES) $(TEST_PACKAGES) libbenchmark-dev dialog whiptail chromium \
	  --no-install-recommends $(WEB_PACKAGES))
	@$(MAKE) web
	@BUILD=$(BUILD) WEB_BUILD=$(WEB_BUILD) JOBS=$(JOBS) BENCH_ARGS="$(BENCH_ARGS)" \
	  MICRO_ARGS="$(MICRO_ARGS)" WEB_RUNS="$(WEB_RUNS)" LIGHTHOUSE_RUNS="$(LIGHTHOUSE_RUNS)" bash bench/run.sh

# The Windows console program, cross-built with mingw-w64: $(WINDOWS_BUILD)/thymewise.exe and
# the zip beside it. `make windows-test` runs the shared code's tests and the program through
# wine, in a prefix inside the build folder. The zip's members carry the time of the newest
# changelog entry unless SOURCE_DATE_EPOCH says otherwise, written as UTC (a zip holds the
# packer's local time), so that builds repeat.
WINDOWS_BUILD := $(BUILD)-windows
WINDOWS_PACKAGES := cmake make g++-mingw-w64-x86-64-posix googletest wine wine64
WINE_ENV = WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wineprefix WINEDEBUG=-all
.PHONY: windows windows-test
windows:
	$(call install,$(WINDOWS_PACKAGES))
	$(call workflow,windows)
	@TZ=UTC0 SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(dpkg-parsechangelog -l debian/changelog -STimestamp)} \
	  cpack --preset windows >/dev/null && ls $(abspath $(WINDOWS_BUILD))/thymewise-*.zip

windows-test: wine-tests
	$(call check,windows)
	$(call check,wine)

# The wine prefix made, and the wine tests built in a Linux build of their own, whose program
# answers the look-ups they compare.
.PHONY: wine-tests
wine-tests:
	$(call install,$(PACKAGES) $(TEST_PACKAGES) $(WINDOWS_PACKAGES))
	@$(MAKE) windows
	@echo "Starting wine (the first start makes its prefix)"
	@$(WINE_ENV) wineboot --init >/dev/null 2>&1; $(WINE_ENV) wineserver --wait
	$(call configure,wine)
	$(call build,wine)

# The end-to-end and wine suites STRESS_RUNS times each on two cores beside STRESS_LOAD busy
# loops on the same two, with each test's runs and failures. Run it after changing a test
# or the pty harness; CI does not.
STRESS_RUNS ?= 10
STRESS_LOAD ?= 2
.PHONY: stress
stress: wine-tests
	@BUILD=$(BUILD)-wine WINDOWS_BUILD=$(abspath $(WINDOWS_BUILD)) RUNS=$(STRESS_RUNS) \
	  LOAD=$(STRESS_LOAD) bash tests/stress.sh

# The program as a web page, built with Debian's emscripten (the web preset): build-web/site/
# holds index.html and thymewise.js. Node.js from elsewhere than Debian finds emscripten's own
# modules only through NODE_PATH, which the preset sets.
WEB_BUILD := $(BUILD)-web
WEB_PACKAGES := cmake make emscripten node-acorn
.PHONY: web web-test
web:
	$(call install,--no-install-recommends $(WEB_PACKAGES))
	$(call configure,web)
	$(call build,web)
	@echo "The page: $(abspath $(WEB_BUILD))/site/index.html"

# The page in headless Chromium, every screen compared with the screens the other tests hold
# (exported by web_screens): keys and clicks through the browser, the screens' addresses with
# Back and Forward; taps alone on emulated phones; what a screen reader is given, and every
# rule of axe-core; served from a folder of a site, updated, then offline; a 1 MB paste.
# Node.js and every package are checked first, before anything is installed or built.
WEB_TESTS := journey phone reader served paste
web-test:
	@tools/need-node 20
	$(call install,$(PACKAGES) $(TEST_PACKAGES) \
	  --no-install-recommends $(WEB_PACKAGES) chromium fonts-liberation)
	@$(MAKE) web configure
	@cmake --build $(BUILD) -j $(JOBS) --target web_screens
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	@for test in $(WEB_TESTS); do \
	  node tests/web/$$test.js $(BUILD)/harness/screens/web_screens $(WEB_BUILD)/site/index.html || exit 1; \
	done
