#!/bin/sh
# SIGTERM while a start-up message box is open (the language the settings
# name has no library): the program still runs its shutdown, exits with 0 and
# writes the settings file, the language kept for the next start.
dir=$(mktemp -d) && cd "$dir" || exit 1
printf '/dev\000\001\007hungary' > vardocfg.ini
QT_QPA_PLATFORM=offscreen "$1" > wyjscie.txt 2>&1 &
pid=$!
# Waits until the program catches SIGTERM (bit 15 of SigCgt) and has shown
# its first window, the message box (the offscreen platform notes each window
# it creates with a line on stderr); the cap only bounds a program that hangs.
gotowy() {
  maska=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
  [ -n "$maska" ] && [ $(( 0x$maska & 0x4000 )) -ne 0 ] && grep -q 'propagateSizeHints' wyjscie.txt
}
i=0
until gotowy; do
  kill -0 "$pid" 2>/dev/null || { cat wyjscie.txt; echo "ended before the message box was shown"; exit 1; }
  [ $i -lt 1200 ] || { kill -KILL "$pid"; cat wyjscie.txt; echo "no message box within 120 s"; exit 1; }
  sleep 0.1; i=$((i + 1))
done
kill -TERM "$pid"
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; echo "did not end on SIGTERM"; exit 1; fi
wait "$pid"
kod=$?
[ "$kod" -eq 0 ] || { cat wyjscie.txt; echo "exit code $kod, expected 0"; exit 1; }
[ "$(od -An -c vardocfg.ini | tr -d ' \n')" = '/dev\0001\ahungary\0' ] || { od -c vardocfg.ini; echo "settings not written by shutdown"; exit 1; }
cd / && rm -rf "$dir"
