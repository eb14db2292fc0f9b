# The two commands of the README: `make run` and `make test`.
# Both install what is missing, configure and build first.

BUILD_DIR      ?= build
TEST_BUILD_DIR ?= build-test
PLAY_DIR       ?= play
PREFIX         ?= /usr/local

PACKAGE_BUILD_DIR ?= build-package

.PHONY: run test build test-build bootstrap install package clean fuzz fuzz-merge

bootstrap:
	./scripts/bootstrap.sh

$(BUILD_DIR)/build.ninja: | bootstrap
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENMOOR_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: bootstrap $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: build
	./scripts/prepare-play.sh $(BUILD_DIR)/content $(PLAY_DIR)
	cd $(PLAY_DIR) && ../$(BUILD_DIR)/talvenmoor

$(TEST_BUILD_DIR)/build.ninja: | bootstrap
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALVENMOOR_SANITIZE=ON

test-build: bootstrap $(TEST_BUILD_DIR)/build.ninja
	cmake --build $(TEST_BUILD_DIR)

test: test-build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(TEST_BUILD_DIR) --output-on-failure

# Each fuzz target for FUZZ_SECONDS seconds (600 unless given), with clang.
fuzz:
	FUZZ_SECONDS=$(or $(FUZZ_SECONDS),600) ./scripts/fuzz.sh

# The inputs of the last fuzzing that reach new code, into tests/fuzz.
fuzz-merge:
	./scripts/fuzz.sh --merge

install: build
	cmake --install $(BUILD_DIR)

# The Debian package, built for /usr in a folder of its own.
package: bootstrap
	cmake -S . -B $(PACKAGE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALVENMOOR_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_BUILD_DIR)
	cd $(PACKAGE_BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) $(PACKAGE_BUILD_DIR) build-fuzz
