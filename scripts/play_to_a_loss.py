"""Plays the running program PID over the accessibility bus until a game is
lost, and leaves the loss box on the screen for scripts/screenshot.sh.

Takes any pair on the table, deals when no pair is left, and stops once the box
"Sorry, you lost!" shows. Exit status: 0 the box is up, 1 something failed,
3 the game was won instead (rare; the caller starts a fresh copy).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "atspi"))

import pyatspi  # noqa: E402
from screen_reader_check import (RANKS, CheckFailed, attempt, built_table, find_app,  # noqa: E402
                                 main, main_frame, open_boxes, press, states, walk, wait_for)

WON = 3


def loss_box(app):
    for box in open_boxes(app):
        if attempt(lambda b=box: b.name) == "Game Over" and any(
                attempt(lambda o=o: o.name) == "Sorry, you lost!" for o in walk(box)):
            return box
    return None


def names(table):
    return [attempt(lambda p=p: p.name) for p in table.places]


def a_pair(table):
    shown = names(table)
    for i, a in enumerate(shown):
        for j in range(i + 1, len(shown)):
            if a in RANKS and shown[j] == a:
                return table.places[i], table.places[j]
    return None


def play(pid):
    app = find_app(pid)
    table = wait_for("the window's controls never all appeared on the bus",
                     lambda: built_table(main_frame(app)))
    for _ in range(200):
        if loss_box(app) is not None:
            return 0
        if open_boxes(app):
            return WON  # the name window of a new top-ten score
        pair = a_pair(table)
        if pair is not None:
            first, second = pair
            press(first, "a place")
            wait_for("a pressed card did not turn over",
                     lambda: ((attempt(lambda: first.name) or "").endswith(", turned over"), names(table)))
            press(second, "a place")
            wait_for("a pair did not leave the table",
                     lambda: (attempt(lambda: second.name) == "Empty place" or bool(open_boxes(app)),
                              names(table)))
        elif pyatspi.STATE_SENSITIVE in states(table.deal):
            press(table.deal, "the Deal button")
            # A deal that does not lose leaves a pair on the table.
            wait_for("the deal showed neither a pair nor a box",
                     lambda: (a_pair(table) is not None or bool(open_boxes(app)), names(table)))
        else:
            raise CheckFailed(f"no pair on the table and no deal to make: {names(table)}")
    raise CheckFailed("the game did not end")


if __name__ == "__main__":
    sys.exit(main(play))
