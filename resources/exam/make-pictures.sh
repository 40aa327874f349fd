#!/usr/bin/env bash
# Rebuilds the exam pictures (resources/pictures/*.png) from MakeExamPictures.cpp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -fPIC -O1 -o "$tmp/make-exam-pictures" "$here/MakeExamPictures.cpp" $(pkg-config --cflags --libs Qt6Gui)
mkdir -p "$here/../pictures"
QT_QPA_PLATFORM=offscreen "$tmp/make-exam-pictures" "$here/../pictures"
