# Shared by run.sh, run-tests.sh and run-bench.sh: installs what is missing and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
# The fonts are the faces the screens and the printed forms draw with:
# Liberation Sans, Serif and Mono. qt6-wayland holds Qt's Wayland platform
# plugin, with which the screens open on a desktop that offers only a Wayland
# display. xvfb, openbox and x11-utils are for the tests of window placement:
# they start an X server of their own (Xvfb) with a window manager (openbox)
# and measure where it shows the windows (xwininfo, xprop).
PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev libsqlite3-dev
          libgtest-dev googletest fonts-liberation2 qt6-wayland xvfb openbox x11-utils)

# Runs a command as root: itself when this is root, else through sudo. The
# command's environment is given through env, which sudo passes on.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env "$@"
  else
    sudo env "$@"
  fi
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    echo "Installing the packages this needs (${missing[*]}) takes root, and sudo is not installed: run this script as root, or install sudo and give this user sudo rights." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  as_root DEBIAN_FRONTEND=noninteractive apt-get update
  as_root DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build "$BUILD" --parallel "$(nproc)" "$@"
}
