#!/usr/bin/env bash
# The program's start against a bare Qt 6 window, side by side on one Xvfb
# display: the time from launch until the first window is visible (polled
# with xdotool every few milliseconds) and the resident size a second after.
# Usage: bench/inicio.sh BUILD_FOLDER [ROUNDS]   (needs xvfb and xdotool)
set -u
build=${1:?usage: $0 BUILD_FOLDER [ROUNDS]}
voltas=${2:-10}
for d in $(seq 150 199); do [ -e /tmp/.X$d-lock ] || { disp=:$d; break; }; done
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
for _ in $(seq 50); do DISPLAY=$disp xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
config=$(mktemp -d)

# Launches $@, prints "milliseconds KiB".
mede() {
  local inicio fim pid rss
  inicio=$(date +%s%N)
  DISPLAY=$disp XDG_CONFIG_HOME=$config "$@" >/dev/null 2>&1 &
  pid=$!
  until DISPLAY=$disp xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "não abriu: $*" >&2; return 1; }
    sleep 0.002
  done
  fim=$(date +%s%N)
  sleep 1
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null
  echo "$(((fim - inicio) / 1000000)) $rss"
}

mediana() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

vt=(); vr=(); pt=(); pr=()
for _ in $(seq "$voltas"); do
  read -r t r < <(mede "$build/bench/janela_vazia") && { vt+=("$t"); vr+=("$r"); }
  read -r t r < <(mede "$build/app/zevovizazo") && { pt+=("$t"); pr+=("$r"); }
done
mvt=$(printf '%s\n' "${vt[@]}" | mediana); mvr=$(printf '%s\n' "${vr[@]}" | mediana)
mpt=$(printf '%s\n' "${pt[@]}" | mediana); mpr=$(printf '%s\n' "${pr[@]}" | mediana)
echo "bare Qt 6 window: visible after $mvt ms (median of $voltas; ${vt[*]}), resident $mvr KiB"
echo "zevovizazo:       visible after $mpt ms (median of $voltas; ${pt[*]}), resident $mpr KiB"
awk -v a="$mpt" -v b="$mvt" -v c="$mpr" -v d="$mvr" \
  'BEGIN {printf "ratios: time %.2fx, resident size %.2fx\n", a / b, c / d}'
rm -rf "$config"
