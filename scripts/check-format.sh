#!/usr/bin/env bash
# Checks that the C++ sources are formatted as .clang-format says, with the one clang-format
# version that CI pins (Debian 12's clang-format-14: another version formats differently).
# Prints the differences and exits non-zero when a file differs; changes nothing. Also refuses
# an include that climbs out of its folder ("../"): it would slip past the layers' include paths.
#   clang-format-14 -i FILE   formats a file in place
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
formatter=${EG_CLANG_FORMAT:-clang-format-14}
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is missing: scripts/bootstrap.sh clang-format-14" >&2
  exit 2
fi
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
status=0
"$formatter" --dry-run --Werror "${files[@]}" || status=1
if grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./' "${files[@]}"; then
  echo "an include above names a path with ../; include \"<folder>/<file>.h\" instead" >&2
  status=1
fi
exit $status
