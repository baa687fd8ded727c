#!/usr/bin/env bash
# The program's start against a bare Qt 6 window, side by side on one Xvfb
# display: the time from launch until the first window is visible (polled
# with xdotool every few milliseconds) and the resident size a second after.
# Usage: bench/inicio.sh [--partes] BUILD_FOLDER [ROUNDS]   (needs xvfb and xdotool)
# --partes also reports the medians of each program's resident parts: its
# own anonymous memory (heap, stacks), the mapped files (code of the program
# and its libraries, fonts, translations; shared with other processes) and
# the shared memory of the window's image in the X server.
set -u
partes=0
if [ "${1:-}" = --partes ]; then partes=1; shift; fi
build=${1:?usage: $0 [--partes] BUILD_FOLDER [ROUNDS]}
voltas=${2:-10}
for d in $(seq 150 199); do [ -e /tmp/.X$d-lock ] || { disp=:$d; break; }; done
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
for _ in $(seq 50); do DISPLAY=$disp xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
config=$(mktemp -d)

# Launches $@, prints "milliseconds KiB anonymous-KiB file-KiB shared-memory-KiB".
mede() {
  local inicio fim pid rss anon arq shm
  inicio=$(date +%s%N)
  DISPLAY=$disp XDG_CONFIG_HOME=$config "$@" >/dev/null 2>&1 &
  pid=$!
  until DISPLAY=$disp xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "não abriu: $*" >&2; return 1; }
    sleep 0.002
  done
  fim=$(date +%s%N)
  sleep 1
  read -r rss anon arq shm < <(awk '/^VmRSS/ {r = $2} /^RssAnon/ {a = $2} /^RssFile/ {f = $2}
    /^RssShmem/ {s = $2} END {print r, a, f, s}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null
  echo "$(((fim - inicio) / 1000000)) $rss $anon $arq $shm"
}

mediana() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
m() { printf '%s\n' "$@" | mediana; }

vt=(); vr=(); va=(); vf=(); vs=(); pt=(); pr=(); pa=(); pf=(); ps=()
for _ in $(seq "$voltas"); do
  read -r t r a f s < <(mede "$build/bench/janela_vazia") &&
    { vt+=("$t"); vr+=("$r"); va+=("$a"); vf+=("$f"); vs+=("$s"); }
  read -r t r a f s < <(mede "$build/app/zevovizazo") &&
    { pt+=("$t"); pr+=("$r"); pa+=("$a"); pf+=("$f"); ps+=("$s"); }
done
mvt=$(m "${vt[@]}"); mvr=$(m "${vr[@]}"); mpt=$(m "${pt[@]}"); mpr=$(m "${pr[@]}")
echo "bare Qt 6 window: visible after $mvt ms (median of $voltas; ${vt[*]}), resident $mvr KiB"
echo "zevovizazo:       visible after $mpt ms (median of $voltas; ${pt[*]}), resident $mpr KiB"
awk -v a="$mpt" -v b="$mvt" -v c="$mpr" -v d="$mvr" \
  'BEGIN {printf "ratios: time %.2fx, resident size %.2fx\n", a / b, c / d}'
if [ "$partes" = 1 ]; then
  echo "resident parts (KiB, medians): anonymous / files / X shared memory"
  echo "  bare Qt 6 window: $(m "${va[@]}") / $(m "${vf[@]}") / $(m "${vs[@]}")"
  echo "  zevovizazo:       $(m "${pa[@]}") / $(m "${pf[@]}") / $(m "${ps[@]}")"
fi
rm -rf "$config"
