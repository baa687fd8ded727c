#!/usr/bin/env bash
# The program's start against a bare Qt 6 window, side by side on one Xvfb
# display (and against a bare window that shows one line of text, the start
# of any window that draws a text): the time from launch until the first window is visible (polled
# with xdotool every few milliseconds), the processor time the process took
# until then (all its threads; steadier than the wall clock on a busy
# machine), and the resident size a second after.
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

# Nanoseconds on a processor of every thread of process $1.
processador() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {print n + 0}'; }

# Launches $@, prints "milliseconds processor-milliseconds KiB anonymous-KiB
# file-KiB shared-memory-KiB".
mede() {
  local inicio fim pid cpu rss anon arq shm
  inicio=$(date +%s%N)
  DISPLAY=$disp XDG_CONFIG_HOME=$config "$@" >/dev/null 2>&1 &
  pid=$!
  until DISPLAY=$disp xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "não abriu: $*" >&2; return 1; }
    sleep 0.002
  done
  fim=$(date +%s%N)
  cpu=$(processador "$pid")
  sleep 1
  read -r rss anon arq shm < <(awk '/^VmRSS/ {r = $2} /^RssAnon/ {a = $2} /^RssFile/ {f = $2}
    /^RssShmem/ {s = $2} END {print r, a, f, s}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null
  echo "$(((fim - inicio) / 1000000)) $((cpu / 1000000)) $rss $anon $arq $shm"
}

# mede, once more when the launch failed: under load the X server may
# refuse a connection while xdotool polls it, which is no fault of the program.
medeDeNovo() { mede "$@" || { sleep 0.5; mede "$@"; }; }

mediana() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
m() { printf '%s\n' "$@" | mediana; }

vt=(); vc=(); vr=(); va=(); vf=(); vs=(); pt=(); pc=(); pr=(); pa=(); pf=(); ps=()
tt=(); tc=(); tr=()
for _ in $(seq "$voltas"); do
  read -r t c r a f s < <(medeDeNovo "$build/bench/janela_vazia") &&
    { vt+=("$t"); vc+=("$c"); vr+=("$r"); va+=("$a"); vf+=("$f"); vs+=("$s"); }
  read -r t c r _ < <(medeDeNovo "$build/bench/janela_texto") &&
    { tt+=("$t"); tc+=("$c"); tr+=("$r"); }
  read -r t c r a f s < <(medeDeNovo "$build/app/zevovizazo") &&
    { pt+=("$t"); pc+=("$c"); pr+=("$r"); pa+=("$a"); pf+=("$f"); ps+=("$s"); }
done
mvt=$(m "${vt[@]}"); mvc=$(m "${vc[@]}"); mvr=$(m "${vr[@]}")
mpt=$(m "${pt[@]}"); mpc=$(m "${pc[@]}"); mpr=$(m "${pr[@]}")
mtt=$(m "${tt[@]}"); mtc=$(m "${tc[@]}"); mtr=$(m "${tr[@]}")
echo "bare Qt 6 window: visible after $mvt ms (median of ${#vt[@]}; ${vt[*]}), processor $mvc ms, resident $mvr KiB"
echo "bare window with one line of text: visible after $mtt ms, processor $mtc ms, resident $mtr KiB"
echo "zevovizazo:       visible after $mpt ms (median of ${#pt[@]}; ${pt[*]}), processor $mpc ms, resident $mpr KiB"
awk -v a="$mpt" -v b="$mvt" -v c="$mpr" -v d="$mvr" -v e="$mpc" -v f="$mvc" \
  'BEGIN {printf "ratios: time %.2fx, processor time %.2fx, resident size %.2fx\n", a / b, e / f, c / d}'
awk -v a="$mpt" -v b="$mtt" -v c="$mpr" -v d="$mtr" -v e="$mpc" -v f="$mtc" \
  'BEGIN {printf "against the window with one line of text: time %.2fx, processor time %.2fx, resident size %.2fx\n", a / b, e / f, c / d}'
awk -v a="$mtt" -v b="$mvt" -v c="$mtr" -v d="$mvr" \
  'BEGIN {printf "the window with one line of text against the bare one: time %.2fx, resident size %.2fx\n", a / b, c / d}'
if [ "$partes" = 1 ]; then
  echo "resident parts (KiB, medians): anonymous / files / X shared memory"
  echo "  bare Qt 6 window: $(m "${va[@]}") / $(m "${vf[@]}") / $(m "${vs[@]}")"
  echo "  zevovizazo:       $(m "${pa[@]}") / $(m "${pf[@]}") / $(m "${ps[@]}")"
fi
rm -rf "$config"
