#!/usr/bin/env bash
# Starts the game built at $1 (with the options that follow it) in its window where a display
# exists; elsewhere it runs the game headless for 600 frames and writes the last frame to
# build/play-last-frame.png, saying so first.
set -euo pipefail
bin="$1"
shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shot="$(dirname "$bin")/../play-last-frame.png"
echo "No display here (DISPLAY is not set): running the game headless for 600 frames; the last frame goes to $shot."
echo "To see the window without a display: xvfb-run -a $bin"
exec "$bin" --headless --frames 600 --screenshot "$shot" "$@"
