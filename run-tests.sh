#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, headless.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
install_missing
build --target tarnwell_tests tarnwell
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure --timeout 300 -j "$(nproc)"
