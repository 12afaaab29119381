# Sourced by the program's shell tests: they wait on a state of the running
# program, never on time alone. The program's output is in wyjscie.txt of the
# current folder.

# czekaj WARUNEK OPIS PID: returns once the shell condition WARUNEK holds;
# fails with OPIS when process PID has ended first. The cap of 120 s only
# bounds a run that hangs.
czekaj() {
  i=0
  until eval "$1"; do
    kill -0 "$3" 2>/dev/null || { cat wyjscie.txt 2>/dev/null; echo "$2"; exit 1; }
    [ $i -lt 1200 ] || { kill -KILL "$3"; cat wyjscie.txt 2>/dev/null; echo "no change within 120 s: $1"; exit 1; }
    sleep 0.1; i=$((i + 1))
  done
}

# w_masce POLE PID NUMER: signal NUMER is in mask POLE (SigCgt: caught,
# SigIgn: ignored) of process PID.
w_masce() {
  maska=$(sed -n "s/^$1:[[:space:]]*//p" "/proc/$2/status" 2>/dev/null)
  [ -n "$maska" ] && [ $(( (0x$maska >> ($3 - 1)) & 1 )) -eq 1 ]
}
lapie() { w_masce SigCgt "$1" "$2"; }

# koniec PID: waits until process PID (a child of this shell) has ended; its
# exit code is then in $kod.
koniec() {
  czekaj "! kill -0 $1 2>/dev/null" "" "$1"
  wait "$1"
  kod=$?
}
