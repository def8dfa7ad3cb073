#!/usr/bin/env bash
# Configures and builds one preset (default or sanitize).
set -euo pipefail
preset=${1:-default}
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
