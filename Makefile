# SPDX-License-Identifier: MIT
# The two commands of the README: `make run` builds and starts the calculator,
# `make test` installs what the tests need, then builds and runs every test.
BUILD_DIR ?= build

.PHONY: run test deps bench clean

run:
	cmake -S . -B $(BUILD_DIR)/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR)/release --target keyway
	./$(BUILD_DIR)/release/app/keyway

deps:
	bash scripts/install-deps.sh

test: deps
	BUILD_DIR=$(BUILD_DIR) bash scripts/run-tests.sh

bench:
	bash scripts/bench.sh

clean:
	rm -rf $(BUILD_DIR)
