#!/bin/sh
# What the program takes over from whoever starts it: a low soft limit of
# open files is raised to the hard limit at start-up (with no descriptor free
# the file dialog cannot open), and a hangup it was started to ignore (as
# nohup starts it) stays ignored. SIGXFSZ is ignored, so that a save beyond
# the file-size limit fails with its reason instead of ending the program,
# and SIGPIPE, so that a lost display ends it the toolkit's way (exit code 1).
# SIGTERM then ends it as usual.
. "$(dirname "$0")/czekanie.sh"
twardy=$(ulimit -Hn)
[ "$twardy" -gt 64 ] 2>/dev/null || { echo "hard limit of open files $twardy: nothing to raise"; exit 77; }
dir=$(mktemp -d) && cd "$dir" || exit 1
# The language the settings name has no library: start-up stops at a message
# box, before any port is tried.
printf '/dev\000\001\007hungary' > vardocfg.ini
(trap '' HUP; exec prlimit --nofile=64:"$twardy" env --default-signal=XFSZ,PIPE QT_QPA_PLATFORM=offscreen "$1") > wyjscie.txt 2>&1 &
pid=$!
czekaj 'lapie $pid 15 && grep -q propagateSizeHints wyjscie.txt' \
  "ended before the message box was shown" "$pid"
miekki=$(awk '/^Max open files/ { print $4 }' "/proc/$pid/limits")
w_masce SigIgn "$pid" 1 && ! lapie "$pid" 1
hup=$?
w_masce SigIgn "$pid" 25
xfsz=$?
w_masce SigIgn "$pid" 13
pipe=$?
kill -TERM "$pid"
koniec "$pid"
[ "$miekki" = "$twardy" ] || { echo "soft limit of open files $miekki, expected $twardy"; exit 1; }
[ "$hup" -eq 0 ] || { echo "SIGHUP no longer ignored"; exit 1; }
[ "$xfsz" -eq 0 ] || { echo "SIGXFSZ not ignored"; exit 1; }
[ "$pipe" -eq 0 ] || { echo "SIGPIPE not ignored"; exit 1; }
[ "$kod" -eq 0 ] || { cat wyjscie.txt; echo "exit code $kod, expected 0"; exit 1; }
cd / && rm -rf "$dir"
