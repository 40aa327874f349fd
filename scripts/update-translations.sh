#!/usr/bin/env bash
# Brings the translation files (translations/<layer>_en.ts) up to date with the sources,
# with Qt's lupdate: a new or changed Russian text appears there unfinished, a text no longer
# in the code is dropped. Translate the unfinished ones (Qt Linguist or any editor), then
# commit the sources and the .ts files together; the build compiles them (lrelease).
# The sources, with their Russian texts, are the only source language.
#
#   EG_TS_OUT=DIR scripts/update-translations.sh   writes fresh files into DIR instead (the
#                                                  translations test compares them)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
lupdate=${EG_LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate=$(command -v lupdate || true)
  [ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
fi
if [ ! -x "$lupdate" ]; then
  echo "lupdate is missing: scripts/bootstrap.sh installs Qt's Linguist tools" >&2
  exit 2
fi
out=translations
if [ -n "${EG_TS_OUT:-}" ]; then
  out=$EG_TS_OUT
fi
while read -r ts folders; do
  [[ -z "$ts" || "$ts" == \#* ]] && continue
  # -I: the includes name their folder ("shell/MainForm.h"); lupdate must read the class to
  # give tr() its namespaced context, the one the program asks at run time ("eg::TMainForm").
  # shellcheck disable=SC2086  # the folders are words
  "$lupdate" -silent -locations none -no-obsolete -source-language ru_RU -target-language en_US \
    -I "$here" $folders -ts "$out/$ts"
done < translations/layers.txt
