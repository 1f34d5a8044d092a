#!/usr/bin/env bash
# Plays the story levels headless for MINUTES of game time (default 60), a minute of each level
# in turn with a few taps on the battlefield, and reads the game's resident memory after every
# minute. Fails (exit 1) when the memory at the end exceeds that after the first minute by more
# than LIMIT_MB (default 4): memory that grows with play time would grow without bound.
# Usage: scripts/soak.sh [MINUTES] [LIMIT_MB]    (uses build/bowhold; run scripts/setup.sh first)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-60}"
limit_mb="${2:-4}"
game="$here/build/bowhold"
[ -x "$game" ] || { echo "soak: $game is not built (scripts/setup.sh)" >&2; exit 2; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

coproc GAME { exec "$game" --headless --data-dir "$data" --seed 1 2>"$data/stderr"; }
pid=$GAME_PID
first=0
printf '%8s %6s %10s\n' minute level rss_kb
for ((m = 1; m <= minutes; m++)); do
  level=$(( (m - 1) % 70 + 1 ))
  {
    echo "level $level"
    for ((s = 0; s < 6; s++)); do echo "tap 900 300"; echo "advance 10"; done
    echo "state"
  } >&"${GAME[1]}"
  IFS= read -r answer <&"${GAME[0]}" || { echo "soak: the game stopped at minute $m" >&2; cat "$data/stderr" >&2; exit 1; }
  rss=$(rss_kb "$pid")
  [ "$m" -eq 1 ] && first=$rss
  printf '%8d %6d %10d\n' "$m" "$level" "$rss"
done
echo quit >&"${GAME[1]}"
wait "$pid" || true
growth=$(( (rss - first) / 1024 ))
echo "soak: $minutes minutes of game time, RSS $((first / 1024)) MB after the first minute, $((rss / 1024)) MB at the end ($growth MB more)"
[ "$growth" -le "$limit_mb" ] || { echo "soak: memory grew by more than $limit_mb MB" >&2; exit 1; }
