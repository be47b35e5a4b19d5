#!/usr/bin/env bash
# What the game leaves on the player's device: a store it cannot read never stops it,
# a killed run's temporary files are swept at the next start, a refused picture is
# never confirmed, and the analytics log stays private.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
store=air.org.glimmerglade.fairies.json

play() {  # play NAME SCRIPT ARGS...: runs the game headless, exit code in $code
    local name="$1" script="$2"
    shift 2
    printf '%s\n' "$script" | "$game" --headless --seed 5 --script - --trace "$work/$name.jsonl" "$@" \
        >"$work/$name.out" 2>"$work/$name.err"
    code=$?
}

# A store that cannot be read is as good as damaged: the game starts with its defaults
# and never destroys what it could not read.
for damage in folder garbage; do
    data="$work/data-$damage"
    mkdir -p "$data"
    case $damage in
        folder) mkdir "$data/$store" && echo kept >"$data/$store/inside" ;;
        garbage) printf '\x89PNG not a store' >"$data/$store" ;;
    esac
    play "store-$damage" $'wait 40\ntap @playBtn\nwait 60' --data-dir "$data" --pictures-dir "$work/pics"
    [ "$code" = 0 ] || fail "a $damage store stopped the game: exit $code, $(cat "$work/store-$damage.err")"
    grep -q '"value":"villageScreen"' "$work/store-$damage.jsonl" || fail "a $damage store: the game did not play"
done
[ "$(cat "$work/data-folder/$store/inside")" = kept ] || fail "the folder in the store's place was touched"
grep -q "could not be written" "$work/store-folder.jsonl" || fail "no word of the marker that could not be written"
[ "$(cat "$work/data-garbage/$store.damaged-1")" = $'\x89PNG not a store' ] || fail "the damaged store was not kept aside"
grep -q '"firstVersion": true' "$work/data-garbage/$store" || fail "the marker was not written anew"

# A killed run left hidden temporary files beside the store and in the album: the next
# start removes those the game made, and nothing else.
data="$work/data-killed" album="$work/pics-killed/Glimmerglade"
mkdir -p "$data" "$album"
for f in "$data/.$store.k1ll3d" "$album/.air.org.glimmerglade.fairies-20260101-120000.Ab12Cd" \
    "$data/.notes.k1ll3d" "$album/.holiday-snaps" "$album/.air.org.glimmerglade.fairies-20260101-120000.Zz9Yy8"; do
    echo partial >"$f"
done
touch -d '1 hour ago' "$data"/.* "$album"/.air*Ab12Cd "$album/.holiday-snaps" 2>/dev/null
touch -d '+1 hour' "$album/.air.org.glimmerglade.fairies-20260101-120000.Zz9Yy8"  # another copy, busy now
play killed "wait 2" --data-dir "$data" --pictures-dir "$work/pics-killed"
[ "$code" = 0 ] || fail "start after a kill: exit $code"
[ ! -e "$data/.$store.k1ll3d" ] || fail "the store's temporary file was left"
[ ! -e "$album/.air.org.glimmerglade.fairies-20260101-120000.Ab12Cd" ] || fail "the picture's temporary file was left"
for kept in "$data/.notes.k1ll3d" "$album/.holiday-snaps" "$album/.air.org.glimmerglade.fairies-20260101-120000.Zz9Yy8"; do
    [ -e "$kept" ] || fail "swept a file the game did not leave: $kept"
done

# Saving a picture: confirmed when taken, never when refused.
save=$'wait 30\ntap @playBtn\nwait 60\ntap @hairBtn\nwait 80\ntap @menuBtn\nwait 20\ntap @saveBtn\nwait 2\ntree TREE'
echo "a file, not a folder" >"$work/not-a-folder"
for album in ok refused; do
    root="$work/pics-$album"
    [ $album = refused ] && root="$work/not-a-folder"
    play "save-$album" "${save/TREE/$work/tree-$album.json}" --data-dir "$work/data-save" --pictures-dir "$root"
    [ "$code" = 0 ] || fail "saving ($album): exit $code, $(cat "$work/save-$album.err")"
    python3 - "$work/save-$album.jsonl" "$work/tree-$album.json" "$album" <<'PY' || fail "saving ($album)"
import json, sys
trace = [json.loads(l) for l in open(sys.argv[1])]
tree = json.load(open(sys.argv[2]))
kinds = [l["kind"] for l in trace]
texts = [l.get("text") for l in trace if l["kind"] == "debug"]
screen = tree["children"][0]["children"][0]["children"][0]
top = screen["children"][-1]
# The notice is the screen's topmost child, on its "saved" frame.
notice = top["name"] != "menuButtons" and top["type"] == "clip" and top["frame"] == 2
if sys.argv[3] == "ok":
    assert kinds.count("picture") == 1 and "pictureRefused" not in kinds, kinds
    assert notice, top
else:
    assert kinds.count("pictureRefused") == 1 and "picture" not in kinds, kinds
    assert "Nu merge" in texts, texts
    assert not notice, ("a saved notice for a refused picture", top["name"])
PY
done

# The analytics log is the player's alone.
mode=$(stat -c %a "$work/data-save/analytics.jsonl")
[ "$mode" = 600 ] || fail "the analytics log has mode $mode"
echo "files left sound: ok"
