#!/usr/bin/env python3
"""Random play on every screen the game has, one run per screen, with a frames report.

    tools/soak.py --game build/asan/glimmerglade [--frames 1500] [--seed 1] [--work DIR]

Finds the screens by playing the game: from the hub it taps each of the hub's buttons
(and the buttons of a panel a hub button opens) and notes the state each tap leads to.
Then, for every state found, it starts a fresh run, walks there the same way and plays
`monkey FRAMES` from there. A run that does not end with exit code 0 (a crash, a
sanitizer report, a broken trace) fails the soak, and so does a screen where random
play spent fewer than --least frames. Prints the frames spent on each state, per run
and over all runs. New screens need nothing here beyond a button on the hub.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_frames import summarise  # noqa: E402

# Buttons that lead to no screen of the game: the menu bar, the store and the privacy
# page, closing a panel.
SKIP = {"moreGamesBtn", "privacyBtn", "rateBtn", "soundBtn", "saveBtn", "menuBtn", "backBtn", "closeBtn"}
TO_HUB = ["wait 30", "tap @playBtn", "wait 80"]
SETTLE = "wait 80"


class Game:
    def __init__(self, binary, work, seed):
        self.binary, self.work, self.seed, self.runs = binary, work, seed, 0

    def run(self, commands, tree=False, seed=None):
        """Plays the commands in a fresh run; returns (exit code, trace lines, tree, stderr)."""
        self.runs += 1
        seed = self.seed if seed is None else seed
        name = os.path.join(self.work, f"run{self.runs}")
        script = list(commands) + ([f"tree {name}.tree.json"] if tree else [])
        proc = subprocess.run(
            [self.binary, "--headless", "--seed", str(seed), "--script", "-", "--trace", name + ".jsonl",
             "--data-dir", name + ".data", "--pictures-dir", name + ".pictures"],
            input="\n".join(script) + "\n", capture_output=True, text=True)
        with open(name + ".jsonl") as f:
            lines = [json.loads(l) for l in f if l.strip()]
        shown = None
        if tree and proc.returncode == 0:
            with open(name + ".tree.json") as f:
                shown = json.load(f)
        return proc.returncode, lines, shown, proc.stderr


def state_of(lines):
    states = [l["value"] for l in lines if l["kind"] == "state"]
    return states[-1] if states else None


def screen_and_buttons(tree):
    """The topmost screen's name and the shown, named buttons in it (outside the menu bar)."""
    controller = tree
    while controller.get("children") and controller["name"] != "myCodeIgniter":
        controller = controller["children"][0]
    screens = [c for c in controller.get("children", []) if c["visible"]]
    if not screens:
        return None, []
    screen = screens[0]
    found = []

    def walk(node):
        if not node["visible"] or node["name"] == "menuButtons":
            return
        if node["name"].endswith("Btn") and node["name"] not in SKIP and node["type"] == "clip":
            found.append(node["name"])
        for c in node.get("children", []):
            walk(c)

    for c in screens:
        for child in c.get("children", []):
            walk(child)
    return screen["name"], sorted(set(found), key=found.index)


def discover(game):
    """Every state a tap on the hub (or on a panel over it) leads to, with how to get there."""
    code, lines, tree, err = game.run(TO_HUB, tree=True)
    if code != 0 or tree is None:
        sys.exit(f"cannot reach the hub (exit {code}): {err.strip()}")
    hub_state = state_of(lines)
    hub_screen, hub_buttons = screen_and_buttons(tree)
    found = {hub_state: TO_HUB}
    todo = [(TO_HUB, b, set(hub_buttons)) for b in hub_buttons]
    while todo:
        path, button, known = todo.pop(0)
        steps = path + [f"tap @{button}", SETTLE]
        code, lines, tree, err = game.run(steps, tree=True)
        state = state_of(lines)
        if code != 0:
            sys.exit(f"tapping {button} failed the run (exit {code}): {err.strip()[-2000:]}")
        if state in found or state in (None, "transition"):
            continue
        found[state] = steps
        screen, buttons = screen_and_buttons(tree)
        # A panel over the hub: its own buttons lead further.
        if screen == hub_screen and path == TO_HUB:
            todo += [(steps, b, known) for b in buttons if b not in known]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--frames", type=int, default=1500, help="random play per screen")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--least", type=int, default=20, help="frames each screen must see at least")
    parser.add_argument("--work", help="where the runs' files go (default: a temporary folder)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        work = args.work or scratch
        os.makedirs(work, exist_ok=True)
        game = Game(args.game, work, args.seed)
        screens = discover(game)
        total, failures = {}, []
        print(f"{'screen':<22}{'frames there':>13}{'run frames':>11}  states visited")
        for i, (state, path) in enumerate(screens.items()):
            # A seed of its own for each screen, so that no two play alike.
            code, lines, _, err = game.run(path + [f"monkey {args.frames}"], seed=args.seed + i)
            end = sum(int(c.split()[1]) for c in path if c.startswith("wait")) + 2 * sum(
                1 for c in path if c.startswith("tap")) + args.frames
            rows = summarise(lines, end)
            for r in rows:
                total[r["state"]] = total.get(r["state"], 0) + r["frames"]
            there = sum(r["frames"] for r in rows if r["state"] == state)
            print(f"{state:<22}{there:>13}{end:>11}  {len(rows)}")
            if code != 0:
                failures.append(f"{state}: exit {code}: {err.strip()[-3000:]}")
            elif there < args.least:
                failures.append(f"{state}: only {there} frames of play")
        print("\nframes per state over all runs")
        for state, frames in sorted(total.items(), key=lambda kv: -kv[1]):
            print(f"  {state:<22}{frames:>9}")
        print(f"  {'all':<22}{sum(total.values()):>9}   ({len(screens)} screens, {game.runs} runs)")
        if failures:
            print("\nFAILED:\n  " + "\n  ".join(failures), file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
