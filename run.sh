#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder ./program and
# starts the program there (its settings files are kept in that folder too).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
install_missing
build --target tarnwell
PROGRAM="${TARNWELL_PROGRAM_FOLDER:-$ROOT/program}"
"$BUILD/tarnwell" --prepare "$PROGRAM"
cd "$PROGRAM"
exec "$BUILD/tarnwell" --program-folder "$PROGRAM" "$@"
