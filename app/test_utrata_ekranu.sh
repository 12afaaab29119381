#!/bin/sh
# The display goes away under the running program (its X server ends): the
# toolkit ends the process with exit code 1, and the way out must not abort
# (no "terminate called", no core) with the link's worker thread still
# running. Skipped (77) when Xvfb or xwininfo is not installed.
command -v Xvfb > /dev/null && command -v xwininfo > /dev/null || { echo "Xvfb or xwininfo missing"; exit 77; }
. "$(dirname "$0")/czekanie.sh"
dir=$(mktemp -d) && cd "$dir" || exit 1
# Xvfb takes a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp 3> ekran.txt 2> xvfb.txt &
x=$!
trap 'kill "$x" 2>/dev/null' EXIT
czekaj '[ -n "$(cat ekran.txt)" ]' "Xvfb did not start" "$x"
ekran=":$(cat ekran.txt)"
# The program starts only once the server answers a client, so that a slow
# start of the server is never taken for a program that cannot open it.
czekaj 'xwininfo -display "$ekran" -root > /dev/null 2>&1' "Xvfb does not answer" "$x"
DISPLAY=$ekran QT_QPA_PLATFORM=xcb "$1" > wyjscie.txt 2>&1 &
pid=$!
# Start-up is over once the about box is mapped: the worker runs and the
# program sits in its message loop.
czekaj 'xwininfo -display "$ekran" -root -tree 2>/dev/null | grep -q "Informacje o programie"' \
  "the program ended before its about box was shown" "$pid"
kill -TERM "$x"
wait "$x"
koniec "$pid"
cat wyjscie.txt
[ "$kod" -eq 1 ] || { echo "exit code $kod, expected 1"; exit 1; }
! grep -q "terminate called" wyjscie.txt || { echo "aborted on the way out"; exit 1; }
cd / && rm -rf "$dir"
