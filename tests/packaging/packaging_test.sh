#!/usr/bin/env bash
# Checks of the install tree, the desktop data and the Debian package.
#
#   packaging_test.sh install|validate|deb <source dir> <build dir> <app id> [<tool binary>]
#
# install   cmake --install into a temporary prefix: every file in its place, the
#           desktop entry pointing at the launcher, and the launcher starting the
#           tool in ~/.config/korvo-arcade.
# validate  desktop-file-validate and appstreamcli on the generated files.
# deb       scripts/package builds the package with dpkg-buildpackage in <build dir>/deb (or
#           KORVO_PACKAGE_DEB names one already built); its file list and control fields
#           are checked, and lintian must report no error and no warning on it.
#           With KORVO_PACKAGE_INSTALL_TEST=1 and root, the package is also installed
#           with dpkg, the installed tools are started offscreen, the package's own tests
#           (debian/tests, autopkgtest's null runner) run against it, and the package is
#           removed again if it was not installed before.
#
# Exit code 77 means skipped.
set -euo pipefail

check=$1
source_dir=$2
build=$3
app_id=$4
binary=${5:-}

work=$(mktemp -d)
cleanup_steps=()
cleanup() {
  local step
  for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

need_binary() {
  [ -n "$binary" ] || skip "the tool target korvo-tavrel is not part of this build"
  [ -x "$binary" ] || skip "the tool is not built yet: $binary"
}

programs="korvo-tavrel korvo-tavrel-demo korvo-tavrel-launch korvo-tavrel-cli"

# Files the install tree holds, relative to the install prefix.
expected_files() {
  local p
  for p in $programs; do
    echo "bin/$p"
    echo "share/man/man1/$p.1.gz"
  done
  echo "lib/udev/rules.d/70-korvo-arcade.rules"
  echo "lib/systemd/user/korvo-arcade-autoswitch.service"
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  echo "share/doc/korvo-arcade/README.md"
  local n
  for n in 16 32 48 64 128 256; do
    echo "share/icons/hicolor/${n}x${n}/apps/$app_id.png"
  done
}

# Files the Debian package holds: the install tree under /usr, but the udev rule where
# dh_installudev puts it (/lib/udev on Debian 12, /usr/lib/udev on 13: one folder on a merged /usr)
# and the documentation as dh_installdocs and dh_compress leave it.
package_files() {
  expected_files | grep -Ev '^(lib/udev/|share/doc/)' | sed 's|^|usr/|'
  grep -Ex '(usr/)?lib/udev/rules\.d/70-korvo-arcade\.rules' "$work/have" || echo "usr/lib/udev/rules.d/70-korvo-arcade.rules"
  echo "usr/share/doc/korvo-arcade/README.md.gz"
  echo "usr/share/doc/korvo-arcade/changelog.gz"
  echo "usr/share/doc/korvo-arcade/copyright"
  echo "usr/share/lintian/overrides/korvo-arcade"
}

# How a started tool gets a network namespace of its own: unshare --net as root, else a user
# namespace mapping this user to root, if the system allows one. Without either the run shares
# the single-instance socket with any copy of the tool this user has open, and says so.
apart=()
if [ "$(id -u)" -eq 0 ] && unshare --net true 2>/dev/null; then
  apart=(unshare --net)
elif unshare --user --map-root-user --net true 2>/dev/null; then
  apart=(unshare --user --map-root-user --net)
else
  echo "NOTE: no network namespace available; a copy of the tool this user has open would answer instead" >&2
fi

# Starts a command in a folder with no board attached, checks that it is still
# running after three seconds (it started and shows the instructions), that it
# runs the expected program in the expected folder, then closes it with SIGTERM.
#   run_tool <start folder> <expected working folder> <expected program> <command...>
run_tool() {
  local dir=$1 want_cwd=$2 program=$3
  shift 3
  local rt="$work/runtime" out="$work/tool.log"
  mkdir -p "$rt" && chmod 700 "$rt"
  # The tool allows one instance per user through an abstract socket whose name depends only
  # on the uid, so a private runtime folder does not keep this run apart from a copy the same
  # user has open. Abstract sockets live per network namespace: the run gets one of its own
  # (see apart_prefix). The private runtime and temp folder keep its other files apart.
  (cd "$dir" && exec "${apart[@]}" env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$rt" TMPDIR="$rt" "$@") \
    >"$out" 2>&1 &
  local pid=$!
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    local rc=0
    wait "$pid" || rc=$?
    cat "$out" >&2
    # Exit code 0 this early means another copy of the tool answered (one instance per user and
    # network namespace).
    fail "$* ended within three seconds (exit code $rc; is another copy of the tool running?)"
  fi
  local cwd exe
  cwd=$(readlink "/proc/$pid/cwd")
  exe=$(readlink "/proc/$pid/exe")
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  [ "$exe" = "$(readlink -f "$program")" ] || fail "expected $program to run, found $exe"
  [ "$cwd" = "$(readlink -f "$want_cwd")" ] || fail "the tool runs in $cwd, not in $want_cwd"
  case $rc in
    0|143) ;;
    *) cat "$out" >&2; fail "$* exited with code $rc on SIGTERM" ;;
  esac
  if grep -Eiq 'segmentation fault|aborted|terminate called|AddressSanitizer' "$out"; then
    cat "$out" >&2
    fail "$* reported a crash"
  fi
}

# The tool, started in an empty folder with no board, must not write setting.ini.
check_tool_runs() {
  local tool=$1 dir="$work/run"
  mkdir -p "$dir"
  run_tool "$dir" "$dir" "$tool" "$tool"
  [ ! -e "$dir/setting.ini" ] || fail "$tool wrote setting.ini without a board"
}

# The command-line companion runs without Qt or hardware (--demo) and has its man page.
check_cli() {
  local cli=$1 man=$2
  "$cli" --version | grep -q '^korvo-tavrel-cli ' || fail "$cli --version does not name the program"
  [ "$("$cli" --demo backup - | grep -c '"console"')" -eq 12 ] || fail "$cli --demo backup - lacks the twelve slots"
  zcat "$man" | grep -q 'restore' || fail "the man page $man does not describe restore"
}

# The launcher must create ~/.config/korvo-arcade and exec the tool there. The tool, finding no
# board, says once on stderr how to try the demo.
check_launcher() {
  local launcher=$1 tool=$2 home="$work/home"
  mkdir -p "$home"
  run_tool "$home" "$home/.config/korvo-arcade" "$tool" env -u XDG_CONFIG_HOME HOME="$home" "$launcher"
  [ "$(grep -c -- '--demo' "$work/tool.log")" -eq 1 ] \
    || { cat "$work/tool.log" >&2; fail "the tool did not say once how to try the demo"; }
  [ -d "$home/.config/korvo-arcade" ] || fail "the launcher did not create ~/.config/korvo-arcade"
  [ ! -e "$home/setting.ini" ] && [ ! -e "$home/.config/korvo-arcade/setting.ini" ] \
    || fail "setting.ini written without a board"
}

case $check in
install)
  need_binary
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" \
    || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
  while read -r f; do
    [ -f "$prefix/$f" ] || fail "missing after install: $f"
  done < <(expected_files)
  for p in $programs; do
    [ -x "$prefix/bin/$p" ] || fail "not executable: bin/$p"
    zcat "$prefix/share/man/man1/$p.1.gz" | grep -Eq "^\.TH \"?${p^^}\"? \"?1\"? " || fail "the man page of $p is not its own"
  done
  for f in "$prefix"/bin/*; do
    grep -qx "bin/$(basename "$f")" < <(expected_files) || fail "unexpected program installed: $f"
  done
  grep -Eq '^KERNEL=="hidraw\*", ATTRS\{idVendor\}=="0c12", ATTRS\{idProduct\}=="0bf7", TAG\+="uaccess"$' \
    "$prefix/lib/udev/rules.d/70-korvo-arcade.rules" || fail "the udev rule does not match the board"
  desktop="$prefix/share/applications/$app_id.desktop"
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_cmd" ] || fail "the desktop entry runs '$exec_cmd', which is not installed"
  unit="$prefix/lib/systemd/user/korvo-arcade-autoswitch.service"
  unit_cmd=$(sed -n 's/^ExecStart=\([^ ]*\).*/\1/p' "$unit")
  [ -x "$prefix/bin/$unit_cmd" ] || fail "the autoswitch service runs '$unit_cmd', which is not installed"
  grep -q '^WantedBy=default.target$' "$unit" || fail "the autoswitch service cannot be enabled for the user session"
  grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not launch $app_id.desktop"
  for n in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${n}x${n}/apps/$app_id.png"
    file -b "$icon" | grep -q "PNG image data, $n x $n" || fail "$icon is not a ${n}x${n} PNG"
  done
  check_launcher "$prefix/bin/korvo-tavrel-launch" "$prefix/bin/korvo-tavrel"
  check_cli "$prefix/bin/korvo-tavrel-cli" "$prefix/share/man/man1/korvo-tavrel-cli.1.gz"
  ;;

validate)
  checked=0
  desktop="$build/packaging/$app_id.desktop"
  metainfo="$build/packaging/$app_id.metainfo.xml"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    checked=1
  fi
  if command -v appstreamcli >/dev/null; then
    # The project has no web site yet, and AppStream 1.0 warns about a missing homepage
    # (url-homepage-missing). That one warning is allowed; any other warning or error fails.
    # AppStream 0.16 (Debian 12) reports <developer> as an unknown tag, only as information.
    appstreamcli validate --no-net --format yaml "$metainfo" >"$work/appstream.yaml" || true
    cat "$work/appstream.yaml"
    grep -q '^Passed:' "$work/appstream.yaml" || fail "appstreamcli gave no verdict on $metainfo"
    awk '/^- tag:/ { tag = $3 } /^  severity:/ && ($2 == "error" || $2 == "warning") { print tag }' \
      "$work/appstream.yaml" | grep -vx 'url-homepage-missing' >"$work/appstream.bad" || true
    [ ! -s "$work/appstream.bad" ] || fail "appstreamcli rejects $metainfo: $(tr '\n' ' ' <"$work/appstream.bad")"
    checked=1
  fi
  [ "$checked" -eq 1 ] || skip "neither desktop-file-validate nor appstreamcli is installed"
  ;;

deb)
  need_binary
  for tool in dpkg-buildpackage dpkg-deb lintian; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
  done
  if [ -n "${KORVO_PACKAGE_DEB:-}" ]; then
    deb=$KORVO_PACKAGE_DEB
  else
    "$source_dir/scripts/package" --into "$build/deb" >"$work/package.log" 2>&1 \
      || { cat "$work/package.log" >&2; fail "scripts/package failed"; }
    deb=$(tail -n 1 "$work/package.log")
  fi
  [ -f "$deb" ] || fail "no package at '$deb'"
  version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
  project_version=$(sed -n 's/^project(korvo-tavrel VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
  [ "$version" = "$project_version" ] \
    || fail "debian/changelog is at $version, the project (CMakeLists.txt) at $project_version"
  [[ $(basename "$deb") == korvo-arcade_"$version"_*.deb ]] || fail "$deb is not korvo-arcade $version"

  # Debian's own checks: no error and no warning. The hardening tags are information only; they
  # are checked here all the same, as the package is built with hardening=+all.
  lint_rc=0
  lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || lint_rc=$?
  cat "$work/lintian.log"
  [ "$lint_rc" -eq 0 ] || fail "lintian reports errors or warnings, or failed (exit code $lint_rc; above)"
  ! grep -q ' hardening-' "$work/lintian.log" || fail "lintian finds a program built without hardening (above)"

  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/have"
  package_files | sort >"$work/want"
  diff -u "$work/want" "$work/have" || fail "the package's files differ from the expected list"

  [ "$(dpkg-deb -f "$deb" Package)" = "korvo-arcade" ] || fail "wrong package name"
  [ "$(dpkg-deb -f "$deb" Section)" = "utils" ] || fail "wrong section"
  # Each library the tool links must come with the package that holds it on this system,
  # whatever the release calls that package (libqt6core6 on Debian 12, libqt6core6t64 on 13).
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libhidapi-hidraw.so.0 libudev.so.1; do
    holders=$(dpkg -S "*/$lib" 2>/dev/null | sed 's/: \/.*//; s/, /\n/g' | sed 's/:.*//' | sort -u)
    [ -n "$holders" ] || fail "no installed package holds $lib"
    found=0
    for p in $holders; do
      p=${p%%:*}
      re="(^|[ ,])$p([ ,(]|\$)"
      if [[ $depends =~ $re ]]; then found=1; fi
    done
    [ "$found" -eq 1 ] || fail "Depends lacks the package of $lib ($(echo $holders)): $depends"
  done
  recommends=$(dpkg-deb -f "$deb" Recommends)
  for p in fonts-liberation2 fonts-noto-cjk qt6-translations-l10n; do
    re="(^|[ ,])$p([ ,(]|\$)"
    [[ $recommends =~ $re ]] || fail "Recommends lacks $p: $recommends"
  done
  dpkg-deb --ctrl-tarfile "$deb" | tar -tv >"$work/control"
  grep -Eq '^-rwxr-xr-x .* \./postinst$' "$work/control" || fail "no executable postinst"
  grep -Eq '^-rwxr-xr-x .* \./postrm$' "$work/control" || fail "no executable postrm"

  if [ "${KORVO_PACKAGE_INSTALL_TEST:-0}" != 1 ] || [ "$(id -u)" -ne 0 ]; then
    echo "package contents checked; set KORVO_PACKAGE_INSTALL_TEST=1 and run as root to install it"
    exit 0
  fi
  if ! dpkg-query -W -f='${Status}' korvo-arcade 2>/dev/null | grep -q 'install ok installed'; then
    cleanup_steps+=("dpkg --purge korvo-arcade >/dev/null")
  fi
  dpkg -i "$deb" || fail "dpkg -i failed"
  dpkg -L korvo-arcade >"$work/listed"
  for p in $programs; do
    grep -qx "/usr/bin/$p" "$work/listed" || fail "dpkg does not list /usr/bin/$p"
  done
  check_cli /usr/bin/korvo-tavrel-cli /usr/share/man/man1/korvo-tavrel-cli.1.gz
  check_tool_runs /usr/bin/korvo-tavrel
  check_tool_runs /usr/bin/korvo-tavrel-demo
  check_launcher /usr/bin/korvo-tavrel-launch /usr/bin/korvo-tavrel
  # The package's own tests (debian/tests/control) against the installed package. The null
  # runner runs them on this system, which holds the package already. They need only debian/
  # of the source, so the build folders are not copied around.
  command -v autopkgtest >/dev/null || fail "autopkgtest is missing (scripts/setup installs it)"
  mkdir -p "$work/tests-src"
  cp -a "$source_dir/debian" "$work/tests-src/"
  autopkgtest --output-dir "$work/autopkgtest" --no-built-binaries "$deb" "$work/tests-src/" -- null \
    >"$work/autopkgtest.log" 2>&1 || { cat "$work/autopkgtest.log" >&2; fail "autopkgtest failed"; }
  cat "$work/autopkgtest/summary"
  echo "package installed, started offscreen and closed; its autopkgtest passed"
  ;;

*)
  fail "unknown check: $check"
  ;;
esac
