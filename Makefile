# The front door to the project. Every target installs the packages that it lacks; CMake does the building.

PREFIX ?= /usr/local
PRESET ?= release
JOBS ?= $(shell nproc)
BIN := build/$(PRESET)/bin
NEED := tools/scripts/install-packages
BUILD := cmake --build --preset $(PRESET) --parallel $(JOBS)

.PHONY: help play build test playtest soak endure sanitize threads fuzz bench budgets microbench lint format art install clean configure optional
.NOTPARALLEL:

help: ## List these targets
	@awk -F ':.*## ' '/^[a-z]+:.*## / { printf "make %-10s %s\n", $$1, $$2 }' Makefile

play: configure ## Build the game and play it (ARGS="--size 540x960")
	@$(NEED) play
	$(BUILD) --target pathwarden
	$(BIN)/pathwarden $(ARGS)

build: configure ## Build the game, the tools, the tests and the benchmarks
	$(BUILD)

test: optional build ## Run the tests (ARGS="-L backend" for one folder's)
	ctest --preset $(PRESET) --parallel $(JOBS) $(ARGS)

LEVELS ?= 35
POLICIES ?= fair harsh lenient
SEEDS ?= 1 2 3

# Every third level a story, so that each run meets all ten within its 35 levels, and fails unless it finished them.
STORIES ?= --story-every 3 --meet-every-story

playtest: configure ## Let the bots play (LEVELS=200 POLICIES=monkey SEEDS="4 5" STORIES= ARGS=--render)
	$(BUILD) --target pathwarden-playtest
	tools/scripts/playtests build/$(PRESET) $(LEVELS) "$(POLICIES)" "$(SEEDS)" $(STORIES) $(ARGS)

soak: configure ## Let the monkey play through pauses, outages and failing adverts, and check for growth (ARGS="--levels 20 --adverts --render")
	$(BUILD) --target pathwarden-playtest
	tools/scripts/soak --build build/$(PRESET) $(ARGS)

endure: configure ## Kill the game, fill its disk, stop it with signals and replay it from a seed (ARGS="kills --kills 20")
	$(BUILD) --target pathwarden pathwarden-playtest
	tools/scripts/endure --build build/$(PRESET) $(ARGS)

sanitize: ## Run the tests under AddressSanitizer and UBSan
	@$(NEED) build sanitize
	$(MAKE) test PRESET=sanitize

threads: ## Run the tests of events, of the network and of the files written in the background under ThreadSanitizer
	@$(NEED) build sanitize video web
	$(MAKE) configure PRESET=threads
	cmake --build --preset threads --parallel $(JOBS) --target base-tests backend-tests desktop-tests
	build/threads/bin/base-tests --gtest_brief=1
	build/threads/bin/backend-tests --gtest_brief=1
	build/threads/bin/desktop-tests --gtest_brief=1

fuzz: ## Fuzz the readers of outside data, ten minutes each (ARGS="json --seconds 60")
	@$(NEED) build sanitize video web
	$(MAKE) configure PRESET=fuzz
	cmake --build --preset fuzz --parallel $(JOBS) --target pathwarden-fuzz
	tools/scripts/fuzz --jobs $(JOBS) $(ARGS)

bench: configure ## Measure the whole game against its budgets (ARGS="--runs 1", or ARGS=peer beside another game)
	$(BUILD) --target pathwarden pathwarden-playtest pathwarden-bench pathwarden-frametimes
	tools/scripts/figures --build build/$(PRESET) $(ARGS)

budgets: configure ## Fail when the draws, the triangles, the memory or its growth miss their budgets
	$(BUILD) --target pathwarden-playtest
	tools/scripts/figures --build build/$(PRESET) counts --check

microbench: configure ## Time single pieces of the game (ARGS=--benchmark_filter=Routine)
	$(BUILD) --target pathwarden-bench
	$(BIN)/pathwarden-bench $(ARGS)

SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')

lint: configure ## Check the formatting, the folder order and clang-tidy
	@$(NEED) lint
	@clang-format-19 --dry-run --Werror $(SOURCES)
	tools/scripts/check-layers
	tools/scripts/tidy --build build/$(PRESET) --jobs $(JOBS)

format: ## Format the sources
	@$(NEED) lint
	@clang-format-19 -i $(SOURCES)

art: ## Make the models, sprites and sounds again from their sources (ARGS=vehicles)
	@$(NEED) art
	art/build.py $(ARGS)

install: configure ## Install the game under PREFIX, inside DESTDIR if that is set
	$(BUILD) --target pathwarden
	DESTDIR="$(DESTDIR)" cmake --install build/$(PRESET) --prefix "$(PREFIX)" --strip

clean: ## Remove all that was built
	rm -rf build

# The tests play videos and show web pages; the game goes without either. Installed ahead of configuring, which looks
# for them.
optional:
	@$(NEED) video web

configure:
	@$(NEED) build
	@tools/scripts/claim-build-dir build/$(PRESET)
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)
