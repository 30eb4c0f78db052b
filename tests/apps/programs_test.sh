#!/usr/bin/env bash
# Installs the game into a scratch prefix and runs it from there: with bad input, and in a real window.
# Usage: xvfb-run programs_test.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
game=$scratch/prefix/bin/marzipan
echo '{"timeServer": ""}' >"$scratch/offline.json"
options=(--data-dir "$scratch/data" --settings "$scratch/offline.json")

# refuses STATUS TEXT COMMAND...: the command ends with that status, and its first line holds the text.
refuses() {
    local status=0
    "${@:3}" >"$scratch/out" 2>&1 || status=$?
    if ((status != $1)) || ! head -n 1 "$scratch/out" | grep -qF -- "$2"; then
        echo "expected status $1 and \"$2\" from ${*:3}, got $status and:" && cat "$scratch/out" && exit 1
    fi
}

refuses 2 --nonsense "$game" --nonsense
refuses 2 640by1136 "$game" --size 640by1136
refuses 1 absent.json "$game" --settings "$scratch/absent.json"
refuses 1 display env -u DISPLAY -u WAYLAND_DISPLAY "$game" "${options[@]}"
mkdir "$scratch/bare" && cp "$game" "$scratch/bare"
refuses 1 share/marzipan "$scratch/bare/marzipan" "${options[@]}"

# The consent window is answered with the mouse: declining quits the game.
ALSOFT_DRIVERS=null "$game" "${options[@]}" --size 320x568 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
window=$(timeout 60 xdotool search --sync --name '^Marzipan$')
for ((tries = 0; tries < 240; ++tries)); do
    kill -0 $pid 2>/dev/null || break
    xdotool mousemove --window "$window" 86 446 click 1 2>/dev/null || true
    sleep 0.25
done
((tries < 240)) || { echo "the click did not reach the game" && exit 1; }
wait $pid
test -s "$scratch/data/prefs.db"
test -s "$scratch/prefix/share/applications/marzipan.desktop"
