#!/usr/bin/env bash
# The install rules: a fresh configure of the source tree for the /usr prefix, installed
# into a staging folder, must give exactly the expected files (executable and music side by
# side, the games link, desktop entry, icons, metadata, manual page), pass the desktop and
# AppStream validators, and the game started through the games link must find its music.
#
# The build is not repeated: the executable under test ($1) is placed where the fresh build
# tree would have made it, so the test costs a configure and an install, not a compile.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
for tool in cmake desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

BUILD="$WORK/build"
STAGE="$WORK/stage"
cmake -S "$E2E_SOURCE_DIR" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPELBO_BUILD_TESTS=OFF -DPELBO_ASSET_DIR="$ASSET_DIR" >"$WORK/configure.log" 2>&1 ||
  fail "configuring $E2E_SOURCE_DIR failed: $(tail -5 "$WORK/configure.log")"
built="$(sed -n 's/.*TYPE EXECUTABLE FILES "\([^"]*\)".*/\1/p' "$BUILD/cmake_install.cmake")"
[ -n "$built" ] || fail "the install rules install no executable"
cp "$EXE" "$built"
DESTDIR="$STAGE" cmake --install "$BUILD" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -5 "$WORK/install.log")"
log "installed into $STAGE"

# Exactly these files, nothing more (no tests, no headers, no build leftovers).
(cd "$STAGE" && find . ! -type d | sed 's|^\./|/|' | sort) >"$WORK/installed.txt"
sort >"$WORK/expected.txt" <<'EOF'
/usr/games/pelbo-colors
/usr/lib/pelbo-colors/pelbo-colors
/usr/lib/pelbo-colors/PelboColors.snd
/usr/share/applications/pelbo-colors.desktop
/usr/share/icons/hicolor/128x128/apps/pelbo-colors.png
/usr/share/icons/hicolor/16x16/apps/pelbo-colors.png
/usr/share/icons/hicolor/256x256/apps/pelbo-colors.png
/usr/share/icons/hicolor/32x32/apps/pelbo-colors.png
/usr/share/icons/hicolor/48x48/apps/pelbo-colors.png
/usr/share/icons/hicolor/64x64/apps/pelbo-colors.png
/usr/share/icons/hicolor/scalable/apps/pelbo-colors.svg
/usr/share/man/man6/pelbo-colors.6
/usr/share/metainfo/org.pelbocolors.PelboColors.metainfo.xml
EOF
diff -u "$WORK/expected.txt" "$WORK/installed.txt" >"$WORK/files.diff" ||
  fail "the installed files differ from the expected ones:$(printf '\n'; cat "$WORK/files.diff")"
grep -q "$STAGE/usr/games/pelbo-colors" "$BUILD/install_manifest.txt" ||
  fail "the games link is missing from install_manifest.txt"

R="$STAGE/usr"
[ -x "$R/lib/pelbo-colors/pelbo-colors" ] || fail "the installed game is not executable"
cmp -s "$R/lib/pelbo-colors/PelboColors.snd" "$ASSET_DIR/music/PelboColors.snd" ||
  fail "the installed PelboColors.snd is not the music module"
link="$(readlink "$R/games/pelbo-colors")"
[[ "$link" != /* ]] || fail "the games link is absolute ($link): it breaks when the stage moves"
[ "$(readlink -f "$R/games/pelbo-colors")" = "$(readlink -f "$R/lib/pelbo-colors/pelbo-colors")" ] ||
  fail "the games link points to '$link', not to the installed game"

for size in 16 32 48 64 128 256; do
  icon="$R/share/icons/hicolor/${size}x${size}/apps/pelbo-colors.png"
  got="$("$IM_CONVERT" "$icon" -format '%wx%h' info:)"
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
grep -q '<svg' "$R/share/icons/hicolor/scalable/apps/pelbo-colors.svg" || fail "the scalable icon is no SVG"

desktop="$R/share/applications/pelbo-colors.desktop"
desktop-file-validate "$desktop" >"$WORK/desktop.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$WORK/desktop.log")"
[ ! -s "$WORK/desktop.log" ] || fail "desktop-file-validate warns: $(cat "$WORK/desktop.log")"
grep -qx 'Exec=pelbo-colors' "$desktop" || fail "the desktop entry does not start pelbo-colors"
grep -qx 'Icon=pelbo-colors' "$desktop" || fail "the desktop entry does not name the installed icon"

# validate-tree also checks the file name against the id and finds the desktop entry.
metainfo="$R/share/metainfo/org.pelbocolors.PelboColors.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$STAGE" >"$WORK/metainfo.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$WORK/metainfo.log")"
grep -q '<id>org.pelbocolors.PelboColors</id>' "$metainfo" || fail "the metadata file is not named after its id"
grep -q '<launchable type="desktop-id">pelbo-colors.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not launch the installed desktop entry"
version="$(sed -n 's/^project(PelboColors VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE_DIR/CMakeLists.txt")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

man="$R/share/man/man6/pelbo-colors.6"
if command -v man >/dev/null; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" >"$WORK/man.txt" 2>"$WORK/man.log" ||
    fail "the manual page does not format: $(cat "$WORK/man.log")"
  [ ! -s "$WORK/man.log" ] || fail "the manual page has warnings: $(cat "$WORK/man.log")"
  grep -q '/usr/lib/pelbo-colors/PelboColors.snd' "$WORK/man.txt" ||
    fail "the manual page does not name the installed music file"
fi
log "files, desktop entry, metadata and manual page are fine"

# The installed game, started the way the menu starts it: through the games link.
start_x
AUDIO="$WORK/audio.raw"
start_game "$R/games/pelbo-colors" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$AUDIO"
wait_window
expect_screen intro 10
music_heard() {
  local size
  size="$(file_size "$AUDIO" 2>/dev/null)" || return 1
  [ "$size" -gt 0 ] && [ "$(audio_peak "$AUDIO" 0 "$size")" -ge 10 ]
}
poll 15 music_heard || fail "the installed game plays no music: it did not find PelboColors.snd"
key Escape
expect_exit_ok 10
expect_quiet_stderr
log "ok"
