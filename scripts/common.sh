# Shared by scripts/run, scripts/test and scripts/bench: installs what is missing, configures and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${LUMRA_BUILD_DIR:-$ROOT/build}"

BUILD_PACKAGES=(g++ cmake ninja-build lld pkgconf qt6-base-dev qt6-svg-dev libqt6sql6-sqlite sqlite3
                libxlsxwriter-dev libzip-dev
                fonts-liberation fonts-wqy-microhei qt6-translations-l10n)
# LibreOffice (without its window) and poppler turn the office documents into pages for the checks
# of their print; they are installed without recommends, as ensure_packages does.
WINDOW_PACKAGES=(xvfb xauth xdotool imagemagick libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils)

# Installs the named Debian packages that are not installed yet: as root, through sudo, or by
# printing the command to run when neither is possible.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo=(sudo)
    else
      echo "Please run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$@"
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

# The number and text tests run under Turkish, German and Chinese locales too; generate the ones
# that are missing (their runs are skipped where that is not possible).
TEST_LOCALES=(tr_TR de_DE zh_CN)
ensure_test_locales() {
  local missing=()
  for l in "${TEST_LOCALES[@]}"; do
    locale -a 2>/dev/null | grep -qix "$l.utf8" || missing+=("$l")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing locales ${missing[*]}: their test runs are skipped (as root: localedef -i <name> -f UTF-8 <name>.UTF-8)"
    return 0
  fi
  ensure_packages locales
  for l in "${missing[@]}"; do
    localedef -i "$l" -f UTF-8 "$l.UTF-8" || echo "Could not generate $l.UTF-8; its test runs are skipped"
  done
}
