#!/bin/sh
# A signal (SIGTERM or SIGHUP, named by the second argument) while a start-up
# message box is open (the language the settings name has no library): the
# program still runs its shutdown, exits with 0 and writes the settings file,
# the language kept for the next start.
. "$(dirname "$0")/czekanie.sh"
dir=$(mktemp -d) && cd "$dir" || exit 1
printf '/dev\000\001\007hungary' > vardocfg.ini
# SIGHUP at its default whatever this test was started with (nohup).
env --default-signal=HUP QT_QPA_PLATFORM=offscreen "$1" > wyjscie.txt 2>&1 &
pid=$!
# Ready once the program catches signals (SIGTERM, as a sign) and has shown
# its first window, the message box (the offscreen platform notes each window
# it creates with a line on stderr).
czekaj 'lapie $pid 15 && grep -q propagateSizeHints wyjscie.txt' \
  "ended before the message box was shown" "$pid"
kill -"$2" "$pid"
koniec "$pid"
[ "$kod" -eq 0 ] || { cat wyjscie.txt; echo "exit code $kod, expected 0"; exit 1; }
[ "$(od -An -c vardocfg.ini | tr -d ' \n')" = '/dev\0001\ahungary\0' ] || { od -c vardocfg.ini; echo "settings not written by shutdown"; exit 1; }
cd / && rm -rf "$dir"
