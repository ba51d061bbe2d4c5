#!/usr/bin/env bash
# Fails when a C++ source of the repository differs from what clang-format
# makes of it with the project's .clang-format. Prints the files and a diff.
set -euo pipefail
cd "$(dirname "$0")/../.."
status=0
while IFS= read -r file; do
  if ! clang-format --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - ; then
    status=1
  fi
done < <(git ls-files '*.cpp' '*.h')
if [ "$status" -ne 0 ]; then
  echo "format: the files above differ from clang-format; run: git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
  exit 1
fi
echo "format: every C++ source matches .clang-format"
