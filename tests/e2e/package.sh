#!/usr/bin/env bash
# The Debian package: CPack makes it from the build tree of the executable under test ($1),
# `dpkg -x` unpacks it into a fresh folder, and there it must hold exactly the expected files
# (executable and music side by side, the games link, desktop entry, icons, metadata, manual
# page, copyright and changelog), carry the right control fields, pass lintian and the desktop
# and AppStream validators, and the game started through the unpacked games link must open its
# window and find its music.
#
# PELBO_PACKAGE=/path/to/pelbo-colors_*.deb checks a package made beforehand instead.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
for tool in cpack dpkg-deb lintian readelf desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

version="$(sed -n 's/^project(PelboColors VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE_DIR/CMakeLists.txt")"
home_page="$(sed -n 's/.*kHomePageUrl\[\] = "\([^"]*\)".*/\1/p' "$E2E_SOURCE_DIR/src/assets/home_page.h")"
if [ -z "$version" ] || [ -z "$home_page" ]; then
  fail "cannot read the version or the home page from the sources"
fi

if [ -n "${PELBO_PACKAGE:-}" ]; then
  DEB="$(readlink -f "$PELBO_PACKAGE")"
else
  config="$(dirname "$EXE")/CPackConfig.cmake"
  [ -f "$config" ] || fail "no CPackConfig.cmake beside $EXE: it is not in a build tree"
  cpack --config "$config" -G DEB -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -5 "$WORK/cpack.log")"
  DEB="$(ls "$WORK"/pkg/*.deb)"
fi
arch="$(dpkg --print-architecture)"
[ "$(basename "$DEB")" = "pelbo-colors_${version}_${arch}.deb" ] || fail "the package is named $(basename "$DEB")"
log "package $DEB"

# Control fields: dependencies found in the binary, the music library only recommended.
field() { dpkg-deb --field "$DEB" "$1"; }
[ "$(field Package)" = pelbo-colors ] || fail "the package is called '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "the section is '$(field Section)', not games"
[ "$(field Homepage)" = "$home_page" ] || fail "the home page is '$(field Homepage)', not $home_page"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "the maintainer '$(field Maintainer)' is no 'Name <address>'"
depends="$(field Depends)"
[[ "$depends" != *openmpt* ]] || fail "libopenmpt is a hard dependency: $depends"
[[ "$(field Recommends)" == *libopenmpt0* ]] || fail "libopenmpt0 is not recommended: $(field Recommends)"

ROOT="$WORK/root"
mkdir "$ROOT"
dpkg -x "$DEB" "$ROOT"

# The C++ runtime is a dependency exactly when the packaged executable loads it (scripts/package
# builds it so; a build with the runtime linked in has none).
libs=(libc6 libsdl2-2.0-0)
if readelf -d "$ROOT/usr/lib/pelbo-colors/pelbo-colors" | grep -q 'NEEDED.*libstdc++'; then
  libs+=(libstdc++6)
elif [[ "$depends" == *libstdc++6* ]]; then
  fail "Depends names libstdc++6, which the executable does not load: $depends"
fi
for lib in "${libs[@]}"; do
  [[ ", $depends," == *", $lib ("* ]] || fail "Depends lacks a versioned $lib: $depends"
done
log "unpacked into $ROOT"

# Exactly these files, nothing more (no tests, no headers, no build leftovers).
(cd "$ROOT" && find . ! -type d | sed 's|^\./|/|' | sort) >"$WORK/installed.txt"
sort >"$WORK/expected.txt" <<'EOF_FILES'
/usr/games/pelbo-colors
/usr/lib/pelbo-colors/pelbo-colors
/usr/lib/pelbo-colors/PelboColors.snd
/usr/share/applications/pelbo-colors.desktop
/usr/share/doc/pelbo-colors/changelog.gz
/usr/share/doc/pelbo-colors/copyright
/usr/share/icons/hicolor/128x128/apps/pelbo-colors.png
/usr/share/icons/hicolor/16x16/apps/pelbo-colors.png
/usr/share/icons/hicolor/256x256/apps/pelbo-colors.png
/usr/share/icons/hicolor/32x32/apps/pelbo-colors.png
/usr/share/icons/hicolor/48x48/apps/pelbo-colors.png
/usr/share/icons/hicolor/64x64/apps/pelbo-colors.png
/usr/share/icons/hicolor/scalable/apps/pelbo-colors.svg
/usr/share/man/man6/pelbo-colors.6.gz
/usr/share/metainfo/org.pelbocolors.PelboColors.metainfo.xml
EOF_FILES
diff -u "$WORK/expected.txt" "$WORK/installed.txt" >"$WORK/files.diff" ||
  fail "the packaged files differ from the expected ones:$(printf '\n'; cat "$WORK/files.diff")"

R="$ROOT/usr"
game="$R/lib/pelbo-colors/pelbo-colors"
[ -x "$game" ] || fail "the packaged game is not executable"
build_id() { readelf -n "$1" | sed -n 's/.*Build ID: //p'; }
if [ -z "${PELBO_PACKAGE:-}" ]; then
  [ "$(build_id "$game")" = "$(build_id "$EXE")" ] || fail "the packaged game is not the executable under test"
fi
! readelf -S "$game" | grep -q '\.debug_\|\.symtab' || fail "the packaged game is not stripped"
cmp -s "$R/lib/pelbo-colors/PelboColors.snd" "$ASSET_DIR/music/PelboColors.snd" ||
  fail "the packaged PelboColors.snd is not the music module"
link="$(readlink "$R/games/pelbo-colors")"
[[ "$link" != /* ]] || fail "the games link is absolute ($link): it breaks when the root moves"
[ "$(readlink -f "$R/games/pelbo-colors")" = "$(readlink -f "$game")" ] ||
  fail "the games link points to '$link', not to the packaged game"

for size in 16 32 48 64 128 256; do
  icon="$R/share/icons/hicolor/${size}x${size}/apps/pelbo-colors.png"
  got="$("$IM_CONVERT" "$icon" -format '%wx%h' info:)"
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
  # The tile of pieces cut out: a transparent corner (a ground there shows as a tile on a dark panel).
  corner="$("$IM_CONVERT" "$icon" -format '%[fx:p{0,0}.a]' info:)"
  [ "$corner" = 0 ] || fail "the ${size}x${size} icon has a ground (alpha $corner in its corner)"
done
grep -q '<svg' "$R/share/icons/hicolor/scalable/apps/pelbo-colors.svg" || fail "the scalable icon is no SVG"
! grep -q 'fill="url(#sky)"' "$R/share/icons/hicolor/scalable/apps/pelbo-colors.svg" ||
  fail "the scalable icon draws the window icon's ground"

desktop="$R/share/applications/pelbo-colors.desktop"
desktop-file-validate "$desktop" >"$WORK/desktop.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$WORK/desktop.log")"
[ ! -s "$WORK/desktop.log" ] || fail "desktop-file-validate warns: $(cat "$WORK/desktop.log")"
grep -qx 'Exec=pelbo-colors' "$desktop" || fail "the desktop entry does not start pelbo-colors"
grep -qx 'Icon=pelbo-colors' "$desktop" || fail "the desktop entry does not name the packaged icon"

# validate-tree also checks the file name against the id and finds the desktop entry.
metainfo="$R/share/metainfo/org.pelbocolors.PelboColors.metainfo.xml"
appstreamcli validate --no-net --strict "$metainfo" >"$WORK/metainfo.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$WORK/metainfo.log")"
appstreamcli validate-tree --no-net --strict "$ROOT" >"$WORK/metainfo.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$WORK/metainfo.log")"
grep -q '<id>org.pelbocolors.PelboColors</id>' "$metainfo" || fail "the metadata file is not named after its id"
grep -q '<launchable type="desktop-id">pelbo-colors.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not launch the packaged desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

man="$R/share/man/man6/pelbo-colors.6.gz"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" >"$WORK/man.txt" 2>"$WORK/man.log" ||
  fail "the manual page does not format: $(cat "$WORK/man.log")"
[ ! -s "$WORK/man.log" ] || fail "the manual page has warnings: $(cat "$WORK/man.log")"
for text in /usr/lib/pelbo-colors/PelboColors.snd --scale --fullscreen --windowed --help --version F11 Alt+Enter; do
  grep -qF -- "$text" "$WORK/man.txt" || fail "the manual page does not mention $text"
done

doc="$R/share/doc/pelbo-colors"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
zcat "$doc/changelog.gz" | head -1 | grep -q "^pelbo-colors ($version) " ||
  fail "the changelog does not start with version $version: $(zcat "$doc/changelog.gz" | head -1)"

# lintian: no errors and no warnings; its notes (I:) are allowed. Its temporary files go into
# the work folder, which goes at the end, never into the system's /tmp.
mkdir "$WORK/lintian-tmp"
TMPDIR="$WORK/lintian-tmp" lintian --tag-display-limit 0 "$DEB" >"$WORK/lintian.log" 2>"$WORK/lintian.err" || true
grep -v '^running with root privileges' "$WORK/lintian.err" >"$WORK/lintian.err2" || true
[ ! -s "$WORK/lintian.err2" ] || fail "lintian did not run: $(cat "$WORK/lintian.err2")"
! grep -q '^[EW]:' "$WORK/lintian.log" || fail "lintian complains:$(printf '\n'; grep '^[EW]:' "$WORK/lintian.log")"
log "files, control fields, desktop entry, metadata, manual page and lintian are fine"

# The unpacked game, started the way the menu starts it: through the games link. It finds
# its music beside the executable the link resolves to.
launcher="$R/games/pelbo-colors"
[ "$("$launcher" --version)" = "Pelbo Colors $version" ] || fail "the packaged game does not tell version $version"
start_x
AUDIO="$WORK/audio.raw"
start_game "$launcher" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$AUDIO"
wait_window
expect_screen intro 10
music_heard() {
  local size
  size="$(file_size "$AUDIO" 2>/dev/null)" || return 1
  [ "$size" -gt 0 ] && [ "$(audio_peak "$AUDIO" 0 "$size")" -ge 10 ]
}
poll 15 music_heard || fail "the packaged game plays no music: it did not find PelboColors.snd"
key Escape
expect_exit_ok 10
expect_quiet_stderr
log "ok"
