#!/bin/sh
# Runs the program with no display and no platform chosen: it must print one
# line saying it needs a graphical display and exit with 1 (not abort).
dir=$(mktemp -d) && cd "$dir" || exit 1
wynik=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
kod=$?
echo "$wynik"
[ "$kod" -eq 1 ] || { echo "exit code $kod, expected 1"; exit 1; }
[ "$(printf '%s\n' "$wynik" | wc -l)" -eq 1 ] || { echo "more than one line"; exit 1; }
printf '%s\n' "$wynik" | grep -q "ekranu graficznego" || { echo "no display message"; exit 1; }
[ ! -e vardocfg.ini ] || { echo "settings written without a display"; exit 1; }
cd / && rm -rf "$dir"
