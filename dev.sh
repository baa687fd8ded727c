#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the project and then either
# starts the simulator ("start") or checks the formatting, builds with the
# benchmarks, checks the naming rules with clang-tidy, runs the whole test
# suite headless and validates the installed menu entry and AppStream
# metadata ("test"; "tidy" and "valida" do those steps alone).
# "sanitize" builds in build-san with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite there, leak
# checking on; "fuzz [seconds] [target]" builds the fuzz targets with clang's
# libFuzzer in build-fuzz and fuzzes each one (or just target) for that many
# seconds (60 by default).
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-start}
uso="usage: $0 start|test|build|format|tidy|valida|sanitize|fuzz [seconds] [target]"
case $what in start|test|build|format|tidy|valida|sanitize|fuzz) ;; *) echo "$uso" >&2; exit 64;; esac

# xvfb and x11-utils (xprop) let the window-title test run on a real X server;
# fp-utils and fp-compiler build the help document; appstream and
# desktop-file-utils validate the installed metadata; clang-format and
# clang-tidy check the house rules; clang and libclang-rt-14-dev give the
# fuzz targets libFuzzer; qt6-translations-l10n gives Qt's own buttons and
# dialogs in Portuguese; libtomlplusplus-dev reads exercise files.
packages=(cmake g++ make dpkg-dev qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
          qt6-translations-l10n fonts-liberation2 fp-utils fp-compiler clang-format clang-tidy xvfb x11-utils
          appstream desktop-file-utils clang libclang-rt-14-dev
          libtomlplusplus-dev)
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

# Installs the build into a scratch folder (DESTDIR) and validates the menu
# entry and the AppStream metadata that were installed.
valida() {
  local raiz metainfo desktop
  raiz=$(mktemp -d)
  trap 'rm -rf "$raiz"' RETURN
  echo "Validating the installed menu entry and AppStream metadata"
  DESTDIR=$raiz cmake --install build >/dev/null
  metainfo=$(find "$raiz" -path '*/share/metainfo/*.metainfo.xml')
  desktop=$(find "$raiz" -path '*/share/applications/*.desktop')
  [ -n "$metainfo" ] && [ -n "$desktop" ] || { echo "metadata not installed" >&2; return 1; }
  appstreamcli validate --no-net $metainfo
  desktop-file-validate $desktop
}

# Checks the naming rules of .clang-tidy on every C++ source of the project,
# with the compile commands of the build in build/.
tidy() {
  echo "Checking the naming rules with clang-tidy"
  # clang-tidy's exit status and the filter's are not the verdict: the log is.
  { git ls-files '*.cpp' | grep -v '^tests/fuzz/corpus/' |
      xargs -P"$(nproc)" -n4 clang-tidy -p build --quiet --extra-arg=-Wno-ignored-optimization-argument 2>&1 |
      grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' ||
      true; } > build/clang-tidy.log
  cat build/clang-tidy.log
  ! grep -q -E '(warning|error):' build/clang-tidy.log
}

# A build folder of its own for an instrumented build; ccache when there is one.
configura() {
  local pasta=$1; shift
  local lancador=()
  command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$pasta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lancador[@]}" "$@" >/dev/null
}

# Any sanitizer report ends the program that made it with a failure. The
# suppressions name only Qt's and the system's libraries.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"

case $what in
  sanitize)
    configura build-san -DZEVO_SANITIZERS=ON
    cmake --build build-san -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-san --output-on-failure
    exit 0 ;;
  fuzz)
    segundos=${2:-60}
    [[ $segundos =~ ^[0-9]+$ ]] || { echo "$uso" >&2; exit 64; }
    configura build-fuzz -DZEVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
    alvos=$(sed -n 's/^zevo_fuzz(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
    [ -n "${3:-}" ] && alvos=$3
    # shellcheck disable=SC2086
    cmake --build build-fuzz -j"$(nproc)" --target $alvos
    falhas=()
    for alvo in $alvos; do
      # New inputs go to build-fuzz/corpus/<target>, kept between campaigns;
      # an input that breaks the target is saved in build-fuzz/achados.
      mkdir -p "build-fuzz/corpus/$alvo" build-fuzz/achados
      echo "== $alvo: ${segundos}s"
      "build-fuzz/tests/fuzz/$alvo" -max_total_time="$segundos" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/achados/$alvo-" \
        "build-fuzz/corpus/$alvo" "tests/fuzz/corpus/$alvo" 2>"build-fuzz/$alvo.log" \
        || falhas+=("$alvo")
      grep -E '^stat::number_of_executed_units|^Done|ERROR|invariante' "build-fuzz/$alvo.log" || true
    done
    if [ ${#falhas[@]} -gt 0 ]; then
      echo "Falharam: ${falhas[*]} (veja build-fuzz/<alvo>.log e build-fuzz/achados)" >&2
      exit 1
    fi
    exit 0 ;;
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

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${extra[@]}" >/dev/null
cmake --build build -j"$(nproc)"

case $what in
  start) exec build/app/zevovizazo ;;
  test)
    tidy
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure
    valida ;;
  tidy) tidy ;;
  valida) valida ;;
  build) ;;
esac
