"""Deals and plays one pair of the running program PID over the accessibility
bus, for player.sh.

Exit status: 0 a pair left the table, 1 something failed, 3 the first deal lost
the game (no pair on the table), so the caller starts a fresh copy.
"""

import sys

from screen_reader_check import (LOST, RANKS, Heard, attempt, answer_box, built_table, deal,
                                 find_app, main, main_frame, press, states, wait_for)

import pyatspi


def play(pid):
    app = find_app(pid)
    table = wait_for("the window's controls never all appeared on the bus",
                     lambda: built_table(main_frame(app)))
    left = deal(table, Heard())
    shown = [p.name for p in table.places]
    pairs = [(a, b) for i, a in enumerate(table.places) for b in table.places[i + 1:]
             if a.name in RANKS and a.name == b.name]
    if not pairs:
        answer_box(app, "Game Over", "Sorry, you lost!")
        print("the first deal lost the game; a fresh shuffle is needed")
        return LOST
    first, second = pairs[0]
    rank = first.name
    press(first, f"place {first.description!r}")
    wait_for(f"place {first.description!r} ({rank}) did not turn over",
             lambda: (attempt(lambda: first.name) == f"{rank}, turned over"
                      and pyatspi.STATE_CHECKED in states(first), table.pictures()))
    press(second, f"place {second.description!r}")
    wait_for(f"the pair of {rank} did not leave the table",
             lambda: (attempt(lambda: first.name) == "Empty place"
                      and attempt(lambda: second.name) == "Empty place", table.pictures()))
    # The pair may be taken at once; the deal is then open again.
    wait_for("the Deal button did not come back after the pair",
             lambda: (pyatspi.STATE_SENSITIVE in states(table.deal), table.pictures()))
    print(f"dealt ({left} cards left) and played the pair of {rank} from {shown}")
    return 0


if __name__ == "__main__":
    sys.exit(main(play))
