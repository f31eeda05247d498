#!/bin/sh
# Fills the native readers' folders: OUT_DIR/words-<ko|ja|en>/ each with the
# screenshots of every screen in that language (screens/), the sheets of all
# screens side by side in the three languages (table/), every player-facing
# text of the language (words.tsv) and the reader's brief (BRIEF.md).
#   OUT_DIR=/some/dir ANSWERS=/answers/words-%s.md tools/words/review.sh
#   (default: build/review; %s in ANSWERS is the language code, the file the
#   reader writes to)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build/review-tools}
out=${OUT_DIR:-$root/build/review}
here="$root/tools/words"
answers=${ANSWERS:-/work/team/answers/words-%s.md}
if [ -z "${BUILD_DIR:-}" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTG_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target tumblegrid screen_table_test tumblegrid-words -j "${JOBS:-4}" >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT INT TERM
TG_SCREEN_TABLE_DIR="$shots" "$build/tests/e2e/screen_table_test" >/dev/null
for lang in ko ja en; do
    case $lang in
        ko) name=Korean; korean="" ;;
        ja) name=Japanese; korean=", and \`korean\` (the Korean text it translates: Korean is the source)" ;;
        en) name=English; korean=", and \`korean\` (the Korean text it translates: Korean is the source)" ;;
    esac
    dir="$out/words-$lang"
    rm -rf "$dir"
    mkdir -p "$dir/screens" "$dir/table"
    cp "$shots/$lang/"*.png "$dir/screens/"
    cp "$shots/"table-*.png "$dir/table/"
    "$build/tools/words/tumblegrid-words" --lang "$lang" > "$dir/words.tsv"
    answer=$(printf "$answers" "$lang")
    awk -v lang="$name" -v answer="$answer" -v korean="$korean" -v notes="$here/notes-$lang.md" '
        /@NOTES@/ { while ((getline line < notes) > 0) print line; next }
        { gsub(/@LANGUAGE@/, lang); gsub(/@ANSWERS@/, answer); gsub(/@KOREAN@/, korean); print }' \
        "$here/BRIEF.template.md" > "$dir/BRIEF.md"
done
echo "review folders in $out"
