#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder ./program and
# starts the program there (its settings files are kept in that folder too).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
# The program's screens need a desktop: say so before installing and building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tarnwell 1099/W-2 needs a desktop: no X or Wayland display was found (neither DISPLAY nor WAYLAND_DISPLAY is set). Run ./run.sh in a terminal of a desktop session." >&2
  exit 1
fi
install_missing
# The first start builds the program, which takes a while before CMake shows
# its progress: say so.
if [ ! -x "$BUILD/tarnwell" ]; then
  echo "Building Tarnwell 1099/W-2 in $BUILD: the first build takes about ten minutes (on eight cores; longer on fewer). Later starts build only what changed."
fi
build --target tarnwell
PROGRAM="${TARNWELL_PROGRAM_FOLDER:-$ROOT/program}"
# A relative folder is taken from the folder run.sh was started in.
case "$PROGRAM" in
  /*) ;;
  *) PROGRAM="$PWD/$PROGRAM" ;;
esac
"$BUILD/tarnwell" --prepare "$PROGRAM"
cd "$PROGRAM"
exec "$BUILD/tarnwell" --program-folder "$PROGRAM" "$@"
