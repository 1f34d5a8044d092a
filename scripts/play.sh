#!/usr/bin/env bash
# Sets up (packages, configure, build) and starts the game. Extra arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" --build-dir "$here/build" >&2
exec "$here/build/bowhold" "$@"
