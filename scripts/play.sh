#!/usr/bin/env bash
# Starts the game built at $1. The window arrives with the presentation layer; until then the
# game runs headless, which this script says before it starts.
set -euo pipefail
bin="$1"
echo "The game window is not built yet: running the game headless for 600 frames."
exec "$bin" --headless --frames 600
