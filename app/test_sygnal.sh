#!/bin/sh
# SIGTERM while a start-up message box is open (the language the settings
# name has no library): the program still runs its shutdown, exits with 0 and
# writes the settings file.
dir=$(mktemp -d) && cd "$dir" || exit 1
printf '/dev\000\001\007hungary' > vardocfg.ini
QT_QPA_PLATFORM=offscreen "$1" > wyjscie.txt 2>&1 &
pid=$!
sleep 2
kill -TERM "$pid"
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; echo "did not end on SIGTERM"; exit 1; fi
wait "$pid"
kod=$?
[ "$kod" -eq 0 ] || { cat wyjscie.txt; echo "exit code $kod, expected 0"; exit 1; }
[ "$(od -An -c vardocfg.ini | tr -d ' \n')" = '/dev\0001006polish\0' ] || { od -c vardocfg.ini; echo "settings not written by shutdown"; exit 1; }
cd / && rm -rf "$dir"
