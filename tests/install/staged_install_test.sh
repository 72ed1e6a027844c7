#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks that every file lands at its place and
# is usable there: the programs run, the desktop entry validates, the manual page lints clean,
# the MIME types compile and claim .atr, .xfd and .atx (an ATX also by its magic), the icons
# have their sizes.
#   staged_install_test.sh BUILD_DIR SAMPLE_IMAGE [ICON_SIZE...]
set -euo pipefail
build="$1"
sample="$2"
shift 2
sizes=("$@") # the PNG icons the build rendered
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

expected=(
    usr/bin/plinth
    opt/plinth/doc/PLINTH4_HELP.pdf
    opt/plinth/doc/PLINTH4_HELPen.pdf
    usr/share/applications/plinth.desktop
    usr/share/mime/packages/plinth.xml
    usr/share/man/man1/plinth.1
    usr/share/icons/hicolor/scalable/apps/plinth.svg
)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/plinth.png")
done
[ -e "$build/src/plinth-gui" ] && expected+=(usr/bin/plinth-gui)

for f in "${expected[@]}"; do
    [ -s "$stage/$f" ] || fail "missing or empty: /$f"
done
for f in usr/bin/plinth usr/bin/plinth-gui; do
    [ -e "$stage/$f" ] && { [ -x "$stage/$f" ] || fail "not executable: /$f"; }
done

# Nothing else: every installed file is one we expect.
while IFS= read -r f; do
    printf '%s\n' "${expected[@]}" | grep -qxF "$f" || fail "unexpected file: /$f"
done < <(cd "$stage" && find . -type f | sed 's|^\./||')

# PNG width and height stand big-endian at bytes 16-23.
for size in "${sizes[@]}"; do
    png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/plinth.png"
    [ -s "$png" ] || continue
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon ${size}x${size} is ${w}x${h}"
done

desktop-file-validate "$stage/usr/share/applications/plinth.desktop" || fail "desktop entry"
grep -qx 'Exec=plinth %f' "$stage/usr/share/applications/plinth.desktop" ||
    fail "desktop entry does not hand the image to plinth"

lint="$(mandoc -T lint "$stage/usr/share/man/man1/plinth.1" 2>&1)" || fail "man page: $lint"

mime="$stage/usr/share/mime"
update-mime-database "$mime" || fail "MIME types do not compile"
grep -q 'application/x-atari-atr:\*\.atr' "$mime/globs2" || fail ".atr not claimed"
grep -q 'application/x-atari-xfd:\*\.xfd' "$mime/globs2" || fail ".xfd not claimed"
grep -q 'application/x-atari-atx:\*\.atx' "$mime/globs2" || fail ".atx not claimed"
grep -q 'application/x-atari-atx' "$mime/magic" || fail "ATX magic not claimed"
for type in atr xfd atx; do
    grep -q "application/x-atari-$type" "$stage/usr/share/applications/plinth.desktop" ||
        fail "desktop entry does not offer itself for .$type"
done

# The installed command line works on its own.
out="$(HOME="$stage" "$stage/usr/bin/plinth" info "$sample")" || fail "plinth info failed"
grep -q '^format: ATR$' <<<"$out" || fail "plinth info printed: $out"
[ ! -e "$stage/atari.tmp" ] || fail "the command line left a work file"

[ "$failures" -eq 0 ] && echo "staged install complete"
exit $((failures > 0))
