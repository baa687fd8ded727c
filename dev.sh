#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the project and then either
# starts the simulator ("start") or checks the formatting, builds with the
# benchmarks and runs the whole test suite headless ("test").
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-start}
case $what in start|test|build|format) ;; *) echo "usage: $0 start|test|build|format" >&2; exit 64;; esac

packages=(cmake g++ make dpkg-dev qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libtomlplusplus-dev
          fonts-liberation2 fp-utils clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The C++ sources that the committed .clang-format governs.
fontes() { git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print; }

case $what in
  format) fontes | xargs clang-format -i; exit 0 ;;
  test)
    echo "Checking the formatting with clang-format"
    fontes | xargs clang-format --dry-run -Werror
    extra=(-DZEVO_BENCHMARKS=ON)
    # CI treats every compiler warning as an error.
    [ "${CI:-}" = "true" ] && extra+=(-DZEVO_WERROR=ON)
    ;;
  *) extra=() ;;
esac

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${extra[@]}" >/dev/null
cmake --build build -j"$(nproc)"

case $what in
  start) exec build/app/zevovizazo ;;
  test)  QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure ;;
  build) ;;
esac
