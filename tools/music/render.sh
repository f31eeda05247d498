#!/bin/sh
# Renders the background music: the text score becomes MIDI (our tool), the
# MIDI is played through the General MIDI soundfont of Debian's
# fluid-soundfont-gm by fluidsynth, and lame encodes the MP3 the game streams.
#   tools/music/render.sh        write assets/sound/sweetest-memories.mp3
# The same inputs give the same file.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build/music-regen}
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
# The versions the shipped file was made with; others may sound a little different.
SOUNDFONT_DEB_VERSION=3.1-5.3     # Debian: fluid-soundfont-gm (FluidR3_GM, MIT)
FLUIDSYNTH_DEB_VERSION=2.3.1-2    # Debian: fluidsynth
LAME_DEB_VERSION=3.100-6          # Debian: lame
for pkg in "fluid-soundfont-gm $SOUNDFONT_DEB_VERSION" "fluidsynth $FLUIDSYNTH_DEB_VERSION" "lame $LAME_DEB_VERSION"; do
    set -- $pkg
    have=$(dpkg-query -W -f '${Version}' "$1" 2>/dev/null || true)
    [ "$have" = "$2" ] || echo "render.sh: note: $1 is ${have:-not installed}, the shipped file used $2" >&2
done
for tool in fluidsynth sox lame; do
    command -v "$tool" >/dev/null || { echo "render.sh: $tool is missing (see tools/apt-packages.txt)" >&2; exit 1; }
done
[ -f "$soundfont" ] || { echo "render.sh: no soundfont at $soundfont (Debian package fluid-soundfont-gm)" >&2; exit 1; }
cmake -S "$root" -B "$build" -DTG_BENCH=OFF >/dev/null
cmake --build "$build" --target tumblegrid-score -j2 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
"$build/tools/music/tumblegrid-score" "$root/tools/music/sweetest-memories.score" "$work/music.mid"
fluidsynth -q -n -i -F "$work/music.wav" -r 44100 -g 0.7 -o synth.chorus.active=0 "$soundfont" "$work/music.mid" </dev/null >/dev/null
# The game sets the music's level itself; the file peaks just under full scale.
# The synthesiser keeps rendering while its reverb dies to nothing; the file
# ends where the last note's release falls below -50 dB, with a short fade,
# so the loop does not start with seconds of near-silence.
sox -R -D "$work/music.wav" "$work/trim.wav" gain -n -3 reverse silence 1 0.02 -50d reverse  # no random dither: same file every run
sox -R -D "$work/trim.wav" "$work/level.wav" fade t 0 -0 0.3
mkdir -p "$root/assets/sound"
lame --quiet --noreplaygain -m j -b 128 --tt "Sweetest Memories" --ta "Tumblegrid" \
    "$work/level.wav" "$root/assets/sound/sweetest-memories.mp3"
echo "wrote assets/sound/sweetest-memories.mp3"
