#!/usr/bin/env bash
# Builds a preset and runs every test: unit tests and the scenarios under tests/scenarios/.
set -euo pipefail
preset=${1:-default}
cd "$(dirname "$0")/.."
scripts/build.sh "$preset"
ctest --preset "$preset"
