#!/usr/bin/env bash
# Configures and builds into build/ (or $EG_BUILD_DIR); extra arguments go to CMake.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/bootstrap.sh"
build=${EG_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${EG_BUILD_TYPE:-RelWithDebInfo} "$@"
# When a target's file list changed (a header with Q_OBJECT appeared where there was none),
# CMake rewrites the target's AutogenInfo.json but Ninja does not rerun moc for it; the build
# then fails to link the new signals. An older timestamp makes the autogen step run again.
while IFS= read -r -d '' info; do
  dir=$(dirname "$info")                   # <bin>/CMakeFiles/<target>_autogen.dir
  stamp="$(dirname "$(dirname "$dir")")/$(basename "$dir" .dir)/timestamp"
  if [ -e "$stamp" ] && [ "$info" -nt "$stamp" ]; then rm -f "$stamp"; fi
done < <(find "$build" -path '*/CMakeFiles/*_autogen.dir/AutogenInfo.json' -print0)
cmake --build "$build" --parallel "$(nproc)"
