#!/usr/bin/env bash
# Frame times of a busy battle in the window, pinned to two cores: level 60 with ENEMIES extra
# enemies of four kinds (default 100; they cannot die and the wall holds), left to walk on screen,
# then SECONDS (default 15) of play measured with --frame-stats; then the window is closed (SIGTERM,
# which SDL turns into the quit event) and the time to exit is printed beside the stats.
# Usage: DISPLAY=:N scripts/window_frames.sh [ENEMIES] [SECONDS]     (uses build/bowhold)
# BOWHOLD_RENDERER picks the renderer as for the game. A display of its own: Xvfb :N -screen 0 1280x720x24
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
enemies="${1:-100}"
seconds="${2:-15}"
game="$here/build/bowhold"
[ -x "$game" ] || { echo "window_frames: $game is not built (scripts/setup.sh)" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "window_frames: DISPLAY is not set" >&2; exit 2; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
each=$(( (enemies + 3) / 4 ))
{
    echo "prefs set LevelReached int 120"   # a wall that holds, and no special's lesson to pause on
    echo "level 60"
    echo "advance 4"
    echo "prefs set isShieldBoosterEnabled int 1"
    for kind in "M1 Basic Skeleton" "Robot 2" "Flying One Eye" "M3 Heavy Warrior"; do
        echo "spawn \"[Enemy] $kind\" $each 100000000"
    done
    echo "advance 12"
    echo "state"
} >"$data/script"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" taskset -c 0,1 "$game" --data-dir "$data" --script "$data/script" \
    --frame-stats "$data/stats" >"$data/out" 2>"$data/err" &
pid=$!
until grep -q '"scene"' "$data/out" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || { cat "$data/err" >&2; exit 1; }
    sleep 0.2
done
sleep "$seconds"
start=$(date +%s.%N)
kill -TERM "$pid"
wait "$pid" || true
end=$(date +%s.%N)
cat "$data/stats"
awk -v a="$start" -v b="$end" 'BEGIN { printf "close_s %.3f\n", b - a }'
