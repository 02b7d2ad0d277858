# Tessaline: make run / make test / make bench. Each target sets up what it needs first.
SHELL := /bin/bash
export NO_COLOR := 1
WEB := web
HOST_BUILD := build/host
PORT ?= 5173
# The local cloud stack of `make run` (its first port; web/.env names the same one).
CLOUD_PORT ?= 8180
# Where the stack of `make run` keeps its pids, config and logs.
STACK_DIR ?= cloud/.stack
# Runs a program with the local cloud stack behind it, stopping the stack however the program ends.
WITH_CLOUD_STACK := bash scripts/with-cloud-stack $(STACK_DIR) $(CLOUD_PORT)
PREVIEW := $(WEB)/node_modules/.bin/vite preview $(WEB) --host 127.0.0.1 --port $(PORT) --strictPort

# The local build's configure: the web UI it embeds, and the local cloud stack's default first port
# (the program takes CLOUD_PORT from its environment at start, so moving the stack needs no rebuild).
HOST_CONFIGURE := cmake -S host -B $(HOST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEB_DIST=$(CURDIR)/$(WEB)/dist \
  -DTESSALINE_LOCAL_CLOUD_STACK=8180 >/dev/null

.PHONY: setup run test bench web web-check web-unit web-e2e functions-test host host-test serve clean format

setup:
	@bash scripts/setup

web: setup
	@cd $(WEB) && node_modules/.bin/vite build --logLevel warn

web-check: setup
	cd $(WEB) && node_modules/.bin/tsc -p tsconfig.json --noEmit
	cd $(WEB) && node scripts/check-imports.mjs
	cd $(WEB) && node_modules/.bin/biome ci --error-on-warnings --colors=off .

web-unit: setup
	cd $(WEB) && node_modules/.bin/vitest run

# The callable functions' unit tests, in Node as the functions run.
functions-test: setup
	cd functions && node --test

web-e2e: web
	cd $(WEB) && node_modules/.bin/playwright test

host: web
	@if [ -f host/CMakeLists.txt ]; then $(HOST_CONFIGURE) && cmake --build $(HOST_BUILD); fi

# The shipped program alone (no test programs), for `make run`.
.PHONY: host-program
host-program: web
	@$(HOST_CONFIGURE) && cmake --build $(HOST_BUILD) --target tessaline

host-test: host
	@if [ -f host/CMakeLists.txt ]; then \
	  cd $(HOST_BUILD) && ctest --output-on-failure -LE large; \
	fi

# The desktop checks at quilters' largest sizes (a 40 x 40 photo design across a restart), which
# take WebKitGTK many minutes under a virtual display: run on their own.
.PHONY: test-large
test-large: host
	cd $(HOST_BUILD) && ctest --output-on-failure -L large

# Host lint: layout by host/.clang-format over every host source, the layers of host/src (no include
# from a lower folder to a higher one), clang-tidy (host/.clang-tidy) over core.
.PHONY: host-lint host-format-check host-layers host-tidy
host-lint: host-format-check host-layers host-tidy

host-format-check: setup
	@find host/src host/tests host/tools -name '*.cpp' -o -name '*.hpp' | xargs clang-format-14 --dry-run --Werror

host-layers:
	@bash scripts/host-layers

host-tidy: host
	@bash scripts/host-tidy $(HOST_BUILD)

test: web-check web-unit functions-test web-e2e run-targets-test run-stack-test host-lint host-test

# Ctrl-C on `make run` and `make serve` (and the desktop program ending) leaves no part of the local
# cloud stack running; each case on spare ports, a few minutes in all.
.PHONY: run-targets-test run-stack-test
run-targets-test:
	@bash scripts/run-targets-test

run-stack-test: web
	@bash scripts/run-stack-test

# The web UI with the local cloud stack behind it; the stack stops with the server (Ctrl-C too).
serve: web
	@echo "Tessaline will be at http://127.0.0.1:$(PORT)/ once the local cloud stack is up"
	@CLOUD_PORT=$(CLOUD_PORT) $(WITH_CLOUD_STACK) $(PREVIEW)

# With a display, the desktop program (this local build reaches the same local cloud stack, which
# stops when the program ends): it builds the program alone, not the host's tests (`make test`
# builds those). Without one, the web UI in a browser, as `serve`: it builds the web UI alone.
# DISPLAY= or DISPLAY=:0 on the command line chooses.
ifneq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
run: host-program
	@CLOUD_PORT=$(CLOUD_PORT) $(WITH_CLOUD_STACK) $(HOST_BUILD)/tessaline
else
run: web
	@echo "Tessaline will be at http://127.0.0.1:$(PORT)/ once the local cloud stack is up"
	@CLOUD_PORT=$(CLOUD_PORT) $(WITH_CLOUD_STACK) $(PREVIEW)
endif

bench: web host
	@bash scripts/bench

# Lays out the web sources and the host sources as the checks of `make test` expect.
format: setup
	cd $(WEB) && node_modules/.bin/biome format --write .
	find host/src host/tests host/tools -name '*.cpp' -o -name '*.hpp' | xargs clang-format-14 -i

clean:
	rm -rf build $(WEB)/dist $(WEB)/bench/*/dist
