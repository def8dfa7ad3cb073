#!/usr/bin/env bash
# Builds the game if needed and runs it: scripts/opentown.sh demo | play | run FILE...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" default >/dev/null
exec "$root/build/default/opentown" "$@"
