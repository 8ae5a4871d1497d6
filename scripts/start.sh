#!/usr/bin/env bash
# Sets everything up, builds Tovik and starts the trainer with its built-in library.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build"
if [ -x "$root/build/app/tovik" ]; then
  exec "$root/build/app/tovik" "$@"
fi
echo "The trainer was not built (Qt parts switched off?); the command-line tools are in $root/build/tools."
echo "Try: $root/build/tools/tovik-sgf position $root/kernel/tests/data/game-captures.sgf"
