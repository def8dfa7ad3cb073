#!/usr/bin/env bash
# Formats every C++ file of the tree in place; `scripts/format.sh check` only reports unformatted files
# (non-zero exit when there is one), as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
mapfile -t files < <(git ls-files -- '*.h' '*.cpp' '*.inl')
if [ "${1:-}" = check ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "format check: ${#files[@]} files formatted"
else
  clang-format -i "${files[@]}"
fi
