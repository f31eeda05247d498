#!/bin/sh
# Fetches the bundled fonts from the package registries at pinned versions and
# copies them into assets/fonts/ with their licence texts. Re-running it gives
# the same files; bump a version here on purpose, never implicitly.
set -eu

NANUM_DEB_VERSION=20200506-1          # Debian: fonts-nanum
IPAEX_DEB_VERSION=00401-5             # Debian: fonts-ipaexfont-gothic
JUA_NPM_VERSION=0.4.1                 # npm: @expo-google-fonts/jua

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/fonts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$out/licenses"

cd "$work"
# apt-get download drops privileges to _apt, which cannot write to a root-only
# temp dir; let it write here.
chmod 0777 "$work"
apt-get download -q "fonts-nanum=$NANUM_DEB_VERSION" "fonts-ipaexfont-gothic=$IPAEX_DEB_VERSION"
dpkg-deb -x "fonts-nanum_${NANUM_DEB_VERSION}_all.deb" nanum
dpkg-deb -x "fonts-ipaexfont-gothic_${IPAEX_DEB_VERSION}_all.deb" ipaex
npm pack --silent "@expo-google-fonts/jua@$JUA_NPM_VERSION" >/dev/null
mkdir jua && tar xzf "expo-google-fonts-jua-$JUA_NPM_VERSION.tgz" -C jua

install -m 0644 nanum/usr/share/fonts/truetype/nanum/NanumGothic.ttf "$out/NanumGothic.ttf"
install -m 0644 nanum/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf "$out/NanumGothicBold.ttf"
install -m 0644 jua/package/400Regular/Jua_400Regular.ttf "$out/Jua-Regular.ttf"
install -m 0644 ipaex/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf "$out/ipaexg.ttf"

install -m 0644 nanum/usr/share/doc/fonts-nanum/copyright "$out/licenses/NanumGothic-OFL-1.1.txt"
install -m 0644 jua/package/LICENSE_FONT "$out/licenses/Jua-OFL-1.1.txt"
install -m 0644 ipaex/usr/share/doc/fonts-ipaexfont-gothic/copyright "$out/licenses/IPAexGothic-IPA-1.0.txt"

{
  echo "# Written by tools/fonts/fetch.sh: where each bundled font came from."
  echo "NanumGothic.ttf      debian fonts-nanum $NANUM_DEB_VERSION"
  echo "NanumGothicBold.ttf  debian fonts-nanum $NANUM_DEB_VERSION"
  echo "Jua-Regular.ttf      npm @expo-google-fonts/jua $JUA_NPM_VERSION"
  echo "ipaexg.ttf           debian fonts-ipaexfont-gothic $IPAEX_DEB_VERSION"
  echo "# sha256"
  (cd "$out" && sha256sum NanumGothic.ttf NanumGothicBold.ttf Jua-Regular.ttf ipaexg.ttf)
} > "$out/VERSIONS.txt"
echo "fonts written to $out"
