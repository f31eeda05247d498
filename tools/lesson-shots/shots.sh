#!/usr/bin/env bash
# tools/lesson-shots/shots.sh GAME OUTDIR: screenshots, for looking at, of
# every page of the lesson, every tip page, the intro and ending cards and a
# few frames of both movies, in Korean, Japanese and English. GAME is a built
# tumblegrid binary (build/release/tumblegrid); each language gets OUTDIR/LANG/.
set -euo pipefail
game="$1"; out="$2"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT

lesson() { # the lesson's nine pages, solved line by line as the pages ask
    local d="$1"
    cat <<S
wait 1
tap loader
wait 2
tap mainScean.howBtn
wait 8
screenshot $d/lesson1.png
tap howMc.keysBtn
screenshot $d/lesson-keys.png
tap howMc.keysCard
tap howMc.nextBtn
wait 6
screenshot $d/lesson2.png
tap howMc.nextBtn
wait 8
screenshot $d/lesson3.png
tap howMc.nextBtn
screenshot $d/lesson4.png
stroke 0 1 4 1
screenshot $d/lesson4-done.png
tap howMc.nextBtn
screenshot $d/lesson5.png
stroke 1 0 1 1
stroke 1 3 1 4
screenshot $d/lesson5-done.png
tap howMc.nextBtn
screenshot $d/lesson6.png
stroke 3 0 3 1
stroke 3 3 3 4
screenshot $d/lesson6-done.png
tap howMc.nextBtn
screenshot $d/lesson7.png
cell 0 2
cell 2 2
cell 4 2
screenshot $d/lesson7-done.png
tap howMc.nextBtn
screenshot $d/lesson8.png
cell 2 3
wait 1.1
screenshot $d/lesson9.png
wait 3
screenshot $d/lesson-result.png
S
}

movieFrames() { # NAME: frames of the movie now playing
    local d="$1" name="$2" at=0
    for t in 1 4 7 10 13 16 18.5; do
        printf 'wait %s\nscreenshot %s/%s-%ss.png\n' "$(awk -v a="$t" -v b="$at" 'BEGIN{print a-b}')" "$d" "$name" "$t"
        at="$t"
    done
}

for lang in ko ja en; do
    d="$out/$lang"; mkdir -p "$d"
    lesson "$d" | "$game" --headless --script - --store "$work/lesson-$lang" --lang "$lang"
    { echo "wait 0.6"; movieFrames "$d" intro; } |
        "$game" --headless --script - --store "$work/intro-$lang" --lang "$lang"
    cat <<S | "$game" --headless --script - --store "$work/intro-$lang" --lang "$lang"
wait 3
tap mainScean.introBtn
screenshot $d/intro-card.png
tap intro.okBtn
tap mainScean.startBtn
wait 0.6
tap select_SCEAN.normalBtn
wait 0.6
tap SMALL_LIST_SCEAN.list0
wait 0.6
tap Detail_LIST_SCEAN.m0
wait 1
screenshot $d/tip1.png
tap tipMc.rightBtn
wait 1
screenshot $d/tip2.png
tap tipMc.rightBtn
wait 1.3
screenshot $d/tip3.png
S
    # Everything solved: the ending card opens at start and leads to the ending.
    python3 - "$work/intro-$lang/Tumblegrid0718.sqlite" <<'P'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key in ("containerDataPack", "containerBigDataPack"):
    rows = json.loads(db.execute("select value from kv where key=?", (key,)).fetchone()[0])
    for r in rows: r["complete"] = True
    db.execute("update kv set value=? where key=?", (json.dumps(rows), key))
s = json.loads(db.execute("select value from kv where key='sharedSetting'").fetchone()[0])
s["levelCount"] = 1500
db.execute("update kv set value=? where key='sharedSetting'", (json.dumps(s),))
db.commit()
P
    { printf 'wait 3\nscreenshot %s/ending-card.png\ntap endClip.closeBtn\nwait 0.1\n' "$d"; movieFrames "$d" ending; } |
        "$game" --headless --script - --store "$work/intro-$lang" --lang "$lang"
done
echo "screenshots in $out/{ko,ja,en}"
