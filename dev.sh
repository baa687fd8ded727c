#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the project and then either
# starts the simulator ("start") or runs the quick checks ("test"): the
# formatting, a build without link-time optimisation and without the
# benchmarks, every test headless and in parallel, and clang-tidy's naming
# rules on the files changed since the merge base with main.
# "test --completo" (what .ci/run uses) adds warnings as errors, the
# benchmarks built and clang-tidy on the whole tree; "tidy" and "valida"
# run those steps alone.
# "sanitize" builds in build-san with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite there, leak
# checking on; "fuzz [seconds] [target]" builds the fuzz targets with clang's
# libFuzzer in build-fuzz and fuzzes each one (or just target) for that many
# seconds (60 by default).
# Each phase prints its own time. ccache is used when it is installed.
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-start}
uso="usage: $0 start|test [--completo]|build|format|tidy [--tudo]|valida|sanitize|fuzz [seconds] [target]"
case $what in start|test|build|format|tidy|valida|sanitize|fuzz) ;; *) echo "$uso" >&2; exit 64;; esac
completo=false
if [ "$what" = test ] || [ "$what" = tidy ]; then
  case ${2:-} in
    "") ;;
    --completo|--tudo) completo=true ;;
    *) echo "$uso" >&2; exit 64 ;;
  esac
fi

# Runs one phase and prints how long it took.
fase() {
  local nome=$1 inicio fim
  shift
  inicio=$(date +%s)
  echo "== $nome"
  "$@"
  fim=$(date +%s)
  echo "== $nome: $((fim - inicio)) s"
}

# What every command needs: the compiler, CMake, Qt (qt6-translations-l10n
# gives Qt's own buttons and dialogs in Portuguese), the fonts, toml++ for
# exercise files, fp-utils, fp-compiler and fp-units-fcl (the XML units that
# the chm units use) for the help document, xvfb and
# x11-utils (xprop) for the tests that need a real X server, at-spi2-core,
# python3-pyatspi, dbus-daemon and xdotool (keys and the exercise's file
# dialog) for the audit read over AT-SPI, clang-format for the house style.
# The other commands add what only they use: appstream and
# desktop-file-utils validate the installed metadata, clang and
# libclang-rt-14-dev give the fuzz targets libFuzzer. clang-tidy (with the
# clang it needs, the largest download of all) is installed only when there
# are files for it to check.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
          qt6-translations-l10n fonts-liberation2 fp-utils fp-compiler fp-units-fcl clang-format xvfb x11-utils
          libtomlplusplus-dev at-spi2-core python3-pyatspi dbus-daemon xdotool)
case $what in
  valida) packages+=(appstream desktop-file-utils) ;;
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
esac

# Installs the Debian packages named that are missing. dpkg is told not to
# wait for each file to reach the disk (a first installation takes about a
# sixth less time); an interrupted installation is mended by running it again.
instala() {
  local p missing=() sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
}
fase "packages" instala "${packages[@]}"

# The C++ sources that the committed .clang-format governs.
fontes() { git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print; }

formato() { fontes | xargs clang-format --dry-run -Werror; }

# Installs the build into a scratch folder (DESTDIR) and validates the menu
# entry and the AppStream metadata that were installed.
valida() {
  local raiz rc=0
  raiz=$(mktemp -d)
  valida_em "$raiz" || rc=$?
  rm -rf "$raiz"
  return $rc
}
valida_em() {
  local raiz=$1 metainfo desktop
  DESTDIR=$raiz cmake --install build >/dev/null
  metainfo=$(find "$raiz" -path '*/share/metainfo/*.metainfo.xml')
  desktop=$(find "$raiz" -path '*/share/applications/*.desktop')
  [ -n "$metainfo" ] && [ -n "$desktop" ] || { echo "metadata not installed" >&2; return 1; }
  appstreamcli validate --no-net $metainfo
  desktop-file-validate $desktop
  [ -f "$raiz/usr/share/doc/zevovizazo/copyright" ] || { echo "copyright file not installed" >&2; return 1; }
}

# The C++ files that clang-tidy checks: all of them with --tudo (or with no
# merge base with main), otherwise those changed since the merge base with
# main, committed or not.
arquivos_tidy() {
  local base
  if ! $completo && base=$(git merge-base HEAD main 2>/dev/null); then
    { git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
      git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u |
      # A changed header is checked through the sources that include it.
      while read -r f; do
        case $f in
          *.h) git grep -l -F "$(basename "$f")" -- '*.cpp' || true ;;
          *) echo "$f" ;;
        esac
      done | sort -u | grep -v '^tests/fuzz/corpus/' || true
  else
    git ls-files '*.cpp' | grep -v '^tests/fuzz/corpus/'
  fi
}

# Checks the naming rules of .clang-tidy with the compile commands of the
# build in build/.
tidy() {
  local lista
  # clang reads the precompiled header that GCC made for the widget tests as
  # its own and fails: clang-tidy gets the compile commands without it. The
  # libraries compile their sources in batches (unity build): each batch's
  # command is given back to each of its sources.
  mkdir -p build/tidy
  python3 - build/compile_commands.json build/tidy/compile_commands.json <<'FIM'
import json, re, sys
comandos = []
for c in json.load(open(sys.argv[1])):
    c["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", c["command"])
    if re.search(r"/Unity/unity_[0-9]+_cxx\.cxx$", c["file"]):
        for fonte in re.findall(r'^#include "([^"]+)"', open(c["file"]).read(), re.M):
            comandos.append(dict(c, file=fonte, command=c["command"].replace(c["file"], fonte)))
    else:
        comandos.append(c)
json.dump(comandos, open(sys.argv[2], "w"))
FIM
  # Only what this build compiles: without ZEVO_BENCHMARKS the benchmarks
  # have no compile commands, and clang-tidy could not even parse them.
  lista=$(arquivos_tidy | while read -r f; do
    grep -qF "\"file\": \"$PWD/$f\"" build/tidy/compile_commands.json && echo "$f"; done || true)
  if [ -z "$lista" ]; then echo "no C++ file changed since main"; return 0; fi
  instala clang-tidy
  echo "$(echo "$lista" | wc -l) files"
  # clang-tidy's exit status and the filter's are not the verdict: the log is.
  { echo "$lista" |
      xargs -P"$(nproc)" -n4 clang-tidy -p build/tidy --quiet --extra-arg=-Wno-ignored-optimization-argument 2>&1 |
      grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' ||
      true; } > build/clang-tidy.log
  cat build/clang-tidy.log
  ! grep -q -E '(warning|error):' build/clang-tidy.log
}

# Runs every test of a build folder in parallel; the whole output goes to
# <folder>/testes.log, and a failed test is run again with its output shown.
# With --completo a test that skips fails the run, unless its reason names an
# optional tool that is missing ("ferramenta ausente: ...").
testes() {
  local pasta=$1 log
  log=$pasta/testes.log
  if ! QT_QPA_PLATFORM=offscreen ctest --test-dir "$pasta" -V -j"$(( $(nproc) + 1 ))" >"$log" 2>&1; then
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$pasta" --rerun-failed --output-on-failure || true
    grep -E 'tests passed|tests failed' "$log" || true
    return 1
  fi
  grep -E 'tests passed|tests failed' "$log"
  if $completo; then
    local pulos
    pulos=$(grep -E '^[0-9]+: SKIP +:' "$log" | grep -v 'ferramenta ausente:' || true)
    if [ -n "$pulos" ]; then
      echo "Tests skipped without naming a missing optional tool:" >&2
      echo "$pulos" >&2
      return 1
    fi
  fi
}

# A build folder; ccache when there is one.
configura() {
  local pasta=$1; shift
  local lancador=()
  command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$pasta" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${lancador[@]}" "$@" >/dev/null
}

export CCACHE_BASEDIR=$PWD # worktrees of the project share the cache
# Compilations that use a precompiled header are cached too: ccache hashes the
# header itself, and these settings tell it not to refuse them for the
# compiler's time macros or the header's fresh time stamps.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
compila() { cmake --build "$1" -j"$(nproc)"; }

# Any sanitizer report ends the program that made it with a failure. The
# suppressions name only Qt's and the system's libraries.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"

case $what in
  sanitize)
    completo=true
    fase "configure (sanitizers)" configura build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVO_SANITIZERS=ON -DZEVO_LTO=OFF
    fase "build (sanitizers)" compila build-san
    fase "tests (sanitizers)" testes build-san
    exit 0 ;;
  fuzz)
    segundos=${2:-60}
    [[ $segundos =~ ^[0-9]+$ ]] || { echo "$uso" >&2; exit 64; }
    configura build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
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
    fase "format" formato
    if $completo; then
      # The whole check: warnings are errors and the benchmarks are built.
      opcoes=(-DZEVO_LTO=OFF -DZEVO_BENCHMARKS=ON -DZEVO_WERROR=ON)
    else
      opcoes=(-DZEVO_LTO=OFF -DZEVO_BENCHMARKS=OFF -DZEVO_WERROR=OFF)
    fi
    fase configure configura build -DCMAKE_BUILD_TYPE=Release "${opcoes[@]}"
    fase build compila build
    fase tests testes build
    fase clang-tidy tidy
    exit 0 ;;
  start)
    configura build -DCMAKE_BUILD_TYPE=Release -DZEVO_LTO=ON
    compila build
    exec build/app/zevovizazo ;;
  build)
    configura build -DCMAKE_BUILD_TYPE=Release
    compila build ;;
  tidy)
    [ -f build/compile_commands.json ] || { configura build -DCMAKE_BUILD_TYPE=Release; compila build; }
    fase clang-tidy tidy ;;
  valida)
    [ -f build/CMakeCache.txt ] || { configura build -DCMAKE_BUILD_TYPE=Release; compila build; }
    fase "metadata" valida ;;
esac
