#!/usr/bin/env bash
# Builds the Debian package in the build tree (cpack -G DEB), validates its
# desktop entry and AppStream metainfo, unpacks it into a scratch folder
# (dpkg-deb -x) and checks what it holds: the files of the program, its
# dependencies, and the unpacked nuvelo-cli scoring a name with the unpacked
# database. Any failure fails the run. Expects ./run build to have built
# build/ and installed the packages (dpkg-dev, desktop-file-utils, appstream).
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
BUILD="${NUVELO_BUILD:-$ROOT/build}"

fail() {
  echo "package: $*" >&2
  exit 1
}

[ -f "$BUILD/CMakeCache.txt" ] || fail "no configured build in $BUILD (run ./run build first)"
cmake --build "$BUILD" -j"$(nproc)"

rm -f "$BUILD"/nuvelo_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
debs=("$BUILD"/nuvelo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single nuvelo_*.deb"
deb=${debs[0]}
echo "package: built $deb"

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
dpkg-deb -x "$deb" "$SCRATCH"
share="$SCRATCH/usr/share"
for file in usr/bin/nuvelo usr/bin/nuvelo-cli usr/share/nuvelo/data/namedata.db \
            "usr/share/nuvelo/Help/用户手册.html" usr/share/applications/nuvelo.desktop \
            usr/share/icons/hicolor/scalable/apps/nuvelo.svg usr/share/metainfo/org.example.Nuvelo.metainfo.xml; do
  [ -s "$SCRATCH/$file" ] || fail "the package lacks /$file"
done

desktop-file-validate "$share/applications/nuvelo.desktop" || fail "desktop-file-validate failed"
appstreamcli validate --no-net "$share/metainfo/org.example.Nuvelo.metainfo.xml" || fail "appstreamcli validate failed"

depends=$(dpkg-deb -f "$deb" Depends)
echo "package: Depends: $depends"
for needed in libqt6widgets6 libsqlite3-0 libespeak-ng1 qt6-translations-l10n; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed"
done

score=$("$SCRATCH/usr/bin/nuvelo-cli" score 张 三 --db "$share/nuvelo/data/namedata.db") ||
  fail "the unpacked nuvelo-cli failed"
echo "$score"
[[ "$score" == *张三* ]] || fail "the unpacked nuvelo-cli did not score 张三"
echo "package: ok"
