# The two set-up commands: `make run` and `make test` (see README.md).
JOBS ?= $(shell nproc)
REL  := build/rel
ASAN := build/asan
DIST := build/dist
TESTDATA := build/testdata

FUZZ := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps rel-config rel programs asan dist run test bench fuzz kill-trials manual clean

deps:
	@scripts/install-deps

rel-config: deps
	cmake -S . -B $(REL) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DWB_DIST_DIR=$(CURDIR)/$(TESTDATA) >/dev/null

rel: rel-config
	cmake --build $(REL) -j $(JOBS)

# Only what the installed folder holds: the two programs and the maker of
# the official forms' empty tables, not the tests and the benchmarks.
programs: rel-config
	cmake --build $(REL) -j $(JOBS) --target wardbook tallyscope make-form-tables

asan: deps
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON \
	  -DWB_DIST_DIR=$(CURDIR)/$(TESTDATA) >/dev/null
	cmake --build $(ASAN) -j $(JOBS)

dist: programs
	scripts/make-dist install $(DIST) $(REL)
	@echo "Installed data folder: $(DIST)"

run: dist
	@if [ -x $(DIST)/wardbook ]; then cd $(DIST) && ./wardbook; \
	else echo "The workstation is not built yet; the installed folder is laid out in $(DIST)."; fi

test: rel asan
	scripts/make-dist install $(TESTDATA) $(REL) --fresh
	cd $(ASAN) && ctest --output-on-failure --timeout 300 -j $(JOBS) -L headless
	cd $(REL) && ctest --output-on-failure --timeout 300 -j 4 -L qt --no-tests=ignore

# The districts are written under /tmp and kept for later runs (see bench/README.md);
# BENCH_ARGS passes options, e.g. make bench BENCH_ARGS="--cards=2000".
bench: rel
	scripts/make-dist install build/bench-dist $(REL) --fresh
	@if [ -x $(REL)/bench/run-bench ]; then $(REL)/bench/run-bench --installed=$(CURDIR)/build/bench-dist $(BENCH_ARGS); \
	else echo "No benchmarks built yet."; fi

# The libFuzzer targets of the stored files' readers, built by clang from a
# Windows-1251 copy of the sources, each run FUZZ_SECONDS from its corpus in
# fuzz/corpus (FUZZ_TARGETS="visit_record glob" runs only those). What they
# find is kept under build/fuzz-work (see scripts/run-fuzz).
fuzz: rel
	scripts/make-dist install build/fuzz-data $(REL) --fresh
	scripts/fuzz-sources . build/fuzz-src
	cmake -S build/fuzz-src -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DWB_FUZZ=ON -DWB_DIST_DIR=$(CURDIR)/build/fuzz-data >/dev/null
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz-targets
	scripts/run-fuzz $(FUZZ) fuzz/corpus $(FUZZ_SECONDS) $(FUZZ_TARGETS)
# A thousand steps killed at random and recovered (see bench/kill_trials.cpp);
# KILL_ARGS passes options, e.g. make kill-trials KILL_ARGS="--trials=200 --seed=2".
kill-trials: rel
	scripts/make-dist install $(TESTDATA) $(REL) --fresh
	$(REL)/bench/kill-trials --trials=1000 --installed=$(CURDIR)/$(TESTDATA) $(KILL_ARGS)

# The pictures of the doctor's manual (install/help), grabbed from both
# programs offscreen; run after a change of a window (scripts/manual-pictures).
manual: rel
	scripts/manual-pictures $(REL)

clean:
	rm -rf build
