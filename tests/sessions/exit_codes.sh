#!/usr/bin/env bash
# How a run ends: 0 when done, 1 when an output could not be written, 2 for a bad command
# line or script, 3 for a missing target.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expect() {  # expect CODE STDIN-SCRIPT ARGS...
    local want="$1" script="$2"
    shift 2
    printf '%s\n' "$script" | "$game" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" = "$want" ] || fail "exit $got, wanted $want: $* <<< $script; stderr: $(cat "$work/err")"
}

# The command line.
expect 0 "" --help
grep -q -- "--screen WxH" "$work/out" || fail "--help shows no usage"
for word in "drag @A @B" "screenshot FILE" "monkey N" "Exit codes" "--verbose"; do
    grep -q -- "$word" "$work/out" || fail "--help does not mention $word"
done
for bad in "--bogus" "--fps 0" "--fps" "--screen 12" "--seed x" "stray"; do
    # shellcheck disable=SC2086
    expect 2 "" --demo --headless $bad
    [ "$(wc -l <"$work/err")" = 1 ] || fail "one line on stderr for $bad: $(cat "$work/err")"
    grep -q -- "${bad%% *}" "$work/err" || fail "stderr does not name $bad: $(cat "$work/err")"
done

# Without a script a headless run ends at once.
expect 0 "" --demo --headless --trace "$work/t0.jsonl"
[ "$(cat "$work/t0.jsonl")" = '{"frame":0,"kind":"state","value":"taps 0"}' ] || fail "trace: $(cat "$work/t0.jsonl")"
"$game" --headless --seed 1 </dev/null || fail "the game itself does not start headless"

# Diagnostic lines go to the trace, and to stderr only when asked for.
expect 0 "" --headless --seed 1 --trace "$work/t3.jsonl"
[ ! -s "$work/err" ] || fail "a quiet run wrote on stderr: $(cat "$work/err")"
grep -q '"kind":"debug","text":"Game id is : ' "$work/t3.jsonl" || fail "no diagnostic in the trace"
expect 0 "" --headless --seed 1 --verbose
grep -q "^Game id is : " "$work/err" || fail "--verbose shows no diagnostics: $(cat "$work/err")"

# A window that no one could see is refused at once, not opened invisibly.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" </dev/null >"$work/out" 2>"$work/err"
got=$?
[ "$got" = 1 ] || fail "no display: exit $got, wanted 1; stderr: $(cat "$work/err")"
grep -qx "glimmerglade: no display: run with --headless, or set DISPLAY" "$work/err" ||
    fail "no display: $(cat "$work/err")"

# A bad script line stops the run before any frame.
expect 2 $'wait 2\ntap @button\n\njump 3' --demo --headless --script - --trace "$work/t1.jsonl"
grep -q "line 4" "$work/err" || fail "no line number: $(cat "$work/err")"
[ ! -s "$work/t1.jsonl" ] || fail "frames ran before the bad line: $(cat "$work/t1.jsonl")"
expect 2 "" --demo --headless --script "$work/no-such-script.txt"

# A script that is a folder or is not there is refused, not played as an empty one.
mkdir "$work/a-folder"
for script in "$work/a-folder" "$work/no-such-script.txt"; do
    expect 2 "" --demo --headless --script "$script" --trace "$work/t-refused.jsonl"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "one line on stderr for the script $script: $(cat "$work/err")"
    grep -q -- "$script" "$work/err" || fail "stderr does not name the script $script: $(cat "$work/err")"
done

# Any output that cannot be written whole fails the run: 1, with a line saying so.
echo "a file" >"$work/plain"
for out in /dev/full "$work/plain/trace.jsonl" "$work/a-folder" "$work/no-such-folder/trace.jsonl"; do
    expect 1 $'wait 5\ntap @button\nwait 5' --demo --headless --script - --trace "$out"
    grep -q "trace" "$work/err" || fail "no word of the trace $out: $(cat "$work/err")"
done
for line in "screenshot $work/plain/shot.png" "tree $work/plain/tree.json" "screenshot /dev/full" "tree /dev/full"; do
    expect 1 "$line" --demo --headless --script -
done
# The trace to a standard output that is full.
printf 'wait 5\n' | "$game" --demo --headless --script - --trace - >/dev/full 2>"$work/err"
[ $? = 1 ] || fail "a full standard output for the trace did not fail the run"

# A huge line or argument is quoted short, never echoed whole.
head -c 10000000 /dev/zero | tr '\0' 'x' >"$work/huge"
"$game" --demo --headless --script "$work/huge" 2>"$work/err"
[ $? = 2 ] || fail "a huge unknown command was not refused"
for args in "--demo --headless --script $work/huge" "--demo --headless --fps $(head -c 100000 "$work/huge")" \
    "--demo --headless --$(head -c 100000 "$work/huge")" "--demo --headless $(head -c 100000 "$work/huge")"; do
    # shellcheck disable=SC2086
    "$game" $args 2>"$work/err" >/dev/null
    [ "$(wc -l <"$work/err")" = 1 ] || fail "one line for a huge value"
    [ "$(wc -c <"$work/err")" -lt 300 ] || fail "a huge value was echoed: $(wc -c <"$work/err") bytes on stderr"
done
printf 'tap @%s\n' "$(head -c 100000 "$work/huge")" | "$game" --demo --headless --script - 2>"$work/err"
[ $? = 3 ] || fail "a huge target"
[ "$(wc -c <"$work/err")" -lt 300 ] || fail "a huge target was echoed whole"

# A target that matches nothing: exit 3, with the trace up to then.
expect 3 $'tap @button\nwait 2\ntap @nowhere\nwait 10' --demo --headless --script - --trace "$work/t2.jsonl"
grep -q "@nowhere" "$work/err" || fail "message does not name the target: $(cat "$work/err")"
python3 - "$work/t2.jsonl" <<'PY' || fail "trace of the stopped run"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert [(l["frame"], l["value"]) for l in lines if l["kind"] == "state"] == [(0, "taps 0"), (2, "taps 1")], lines
PY

# The game asks to exit (the back key on the demo): the run ends there with 0.
expect 0 $'wait 3\nkey back\nwait 50\ntap @nowhere' --demo --headless --script - --trace -
python3 - "$work/out" <<'PY' || fail "exit trace: $(cat "$work/out")"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert lines[-1] == {"frame": 4, "kind": "exit"}, lines
PY
echo "exit codes: ok"
