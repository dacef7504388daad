#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target tarvenmoor
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: serving port 8000 without a window (Control-C ends it; xvfb-run ./run.sh gives it a virtual one)." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec build/tarvenmoor
