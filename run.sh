#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run it under Xvfb (xvfb-run ./run.sh) or with QT_QPA_PLATFORM=offscreen." >&2
  exit 1
fi
exec build/tarvenmoor
