# Shared by scripts/play and scripts/test. Source it; do not run it.
set -euo pipefail

KB_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build, the game and the tests need.
KB_PACKAGES=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth x11-utils
  xdotool x11-apps netpbm # the window run: mouse by xdotool, screen by xwd, PNG by netpbm
  python3 # the HTML page test parses our pages with Python's html.parser; netcheck.py checks the game's server
)

kb_jobs() { nproc 2>/dev/null || echo 2; }

# Prints a phase's heading with the minutes and seconds since the script began.
kb_phase() { printf '== %s (at %dm%02ds)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }

# Installs whichever of KB_PACKAGES is missing (apt-get update once first).
kb_install_packages() {
  local missing=() pkg
  for pkg in "${KB_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# kb_build <build dir> [extra cmake args...]
# Builds everything, or only the target named in KB_TARGET.
kb_build() {
  local dir="$1"; shift
  cmake -S "$KB_ROOT" -B "$KB_ROOT/$dir" "$@"
  cmake --build "$KB_ROOT/$dir" -j "$(kb_jobs)" ${KB_TARGET:+--target "$KB_TARGET"}
}
