"""The checks of screen_reader_test.sh: finds the running program PID on the
accessibility bus and plays the start of a game through AT-SPI alone.

Exit status: 0 passed, 1 a check failed, 3 the first deal lost the game (a
shuffle with no pair on the table), so the caller starts a fresh copy.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

RANKS = {"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"}
LOST = 3


class CheckFailed(Exception):
    pass


def attempt(read, default=None):
    """Reads a property of an object that may be going away under us."""
    try:
        return read()
    except GLib.Error:
        return default


def states(acc):
    return attempt(lambda: set(acc.getState().getStates()), set())


def describe(acc):
    role = attempt(acc.getRoleName, "?")
    name = attempt(lambda: acc.name, "?")
    description = attempt(lambda: acc.description, "")
    flags = sorted(pyatspi.stateToString(s) for s in states(acc)
                   if s in (pyatspi.STATE_CHECKED, pyatspi.STATE_SENSITIVE))
    text = f"{role} {name!r}"
    if description:
        text += f" ({description})"
    return text + (f" [{', '.join(flags)}]" if flags else "")


def walk(acc, depth=0):
    """Every object below acc, in the order a screen reader reads them."""
    if depth > 12:
        return
    count = attempt(lambda: acc.childCount, 0)
    for i in range(count):
        child = attempt(lambda: acc.getChildAtIndex(i))
        if child is None:
            continue
        yield child
        yield from walk(child, depth + 1)


class Heard:
    """The events a screen reader speaks from, as the program sends them: a name
    changed, and an object shown (a notification)."""

    TYPES = ("object:property-change:accessible-name", "object:state-changed:showing")

    def __init__(self):
        self.events = []
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self.note, kind)

    def note(self, event):
        self.events.append((event.type, event.source, event.detail1, event.any_data))

    def names_sent(self, source):
        """The names given with name changes of source, where a name was given."""
        return [data for kind, src, _, data in self.events
                if kind == "object:property-change:accessible-name" and src == source
                and isinstance(data, str)]

    def shown(self, source):
        return any(kind == "object:state-changed:showing" and src == source and detail
                   for kind, src, detail, _ in self.events)


def pump():
    """Delivers the bus's events to the listeners waiting here."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=20.0):
    """Polls probe() -> (done, observed) until done; fails with what was last seen."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        done, observed = probe()
        if done:
            return observed
        if time.monotonic() > deadline:
            raise CheckFailed(f"{what}; after {timeout:.0f} s the bus shows:\n{observed}")
        time.sleep(0.1)


def press(acc, label):
    action = attempt(acc.queryAction)
    if action is None:
        raise CheckFailed(f"{label} offers no action interface: {describe(acc)}")
    names = [action.getName(i) for i in range(action.nActions)]
    if not names or names[0].lower() != "press":
        raise CheckFailed(f"{label}'s first action is not Press: {names}")
    if not action.doAction(0):
        raise CheckFailed(f"{label}'s Press action was refused: {describe(acc)}")


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)

    def probe():
        seen = []
        for app in (attempt(lambda: desktop.getChildAtIndex(i))
                    for i in range(attempt(lambda: desktop.childCount, 0))):
            if app is None:
                continue
            app_pid = attempt(app.get_process_id)
            seen.append(f"{attempt(lambda: app.name, '?')!r} (pid {app_pid})")
            if app_pid == pid:
                return True, app
        return False, "applications: " + (", ".join(seen) or "none")

    app = wait_for(f"the program (pid {pid}) never appeared on the desktop", probe, timeout=60)
    if app.name != "corvelle":
        raise CheckFailed(f"the program's application is named {app.name!r}, not 'corvelle'")
    # Read every property live from the program: the point is what it says now.
    app.setCacheMask(pyatspi.cache.NONE)
    return app


def main_frame(app):
    def probe():
        frames = [c for c in walk(app) if attempt(c.getRole) == pyatspi.ROLE_FRAME]
        for frame in frames:
            if attempt(lambda: frame.name) == "Corvelle":
                return True, frame
        return False, "frames: " + (", ".join(describe(f) for f in frames) or "none")

    return wait_for("no frame named 'Corvelle'", probe)


class Table:
    """The main window's controls as found over the bus."""

    def __init__(self, frame):
        self.objects = list(walk(frame))
        self.listing = "\n".join("  " + describe(o) for o in self.objects)
        buttons = [o for o in self.objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        deal = [b for b in buttons if b.name == "Deal"]
        if len(deal) != 1:
            self.fail(f"expected one push button named 'Deal', found {len(deal)}")
        self.deal = deal[0]
        pictures = [b for b in buttons if b is not self.deal]
        if len(pictures) != 11:
            self.fail(f"expected eleven picture buttons (ten places and the deck), found {len(pictures)}")
        decks = [p for p in pictures if p.description == "Deck"]
        if len(decks) != 1:
            self.fail(f"expected one picture button described as 'Deck', found {len(decks)}")
        self.deck = decks[0]
        self.places = [p for p in pictures if p is not self.deck]
        extras = [p for p in self.places if p.description == "Extra place"]
        if len(extras) != 1:
            self.fail(f"expected one place described as 'Extra place', found {len(extras)}")
        self.extra = extras[0]
        self.tableau = [p for p in self.places if p is not self.extra]
        labels = [o for o in self.objects if (attempt(lambda: o.name) or "").startswith("Cards Left - ")]
        if len(labels) != 1:
            self.fail(f"expected one object named 'Cards Left - …', found {len(labels)}")
        self.cards_left = labels[0]
        self.cards_paired = self.one_named("Cards Paired - ")
        notifications = [o for o in self.objects if o.getRole() == pyatspi.ROLE_NOTIFICATION]
        if len(notifications) != 1:
            self.fail(f"expected one notification (the message panel), found {len(notifications)}")
        self.message = notifications[0]
        # The score is read with its heading, the label that labels it.
        scores = [o for o in self.objects if any(
            r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            and any(attempt(lambda i=i: r.getTarget(i).name) == "Score" for i in range(r.getNTargets()))
            for r in attempt(o.getRelationSet, []))]
        if len(scores) != 1:
            self.fail(f"expected one object labelled by 'Score', found {len(scores)}")
        self.score = scores[0]

    def one_named(self, prefix):
        found = [o for o in self.objects if (attempt(lambda o=o: o.name) or "").startswith(prefix)]
        if len(found) != 1:
            self.fail(f"expected one object named '{prefix}…', found {len(found)}")
        return found[0]

    def fail(self, message):
        raise CheckFailed(f"{message}; the window holds:\n{self.listing}")

    def pictures(self):
        return "\n".join("  " + describe(p) for p in [self.deck] + self.places)


def check_undealt(table):
    for place in table.places:
        if place.name != "Empty place":
            table.fail(f"a place reads {place.name!r} before the first deal")
        if place.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            table.fail(f"a place is a {place.getRoleName()}, not a push button")
        if pyatspi.STATE_CHECKED in states(place):
            table.fail(f"place {place.description!r} is checked before the first deal")
    if "52" not in table.deck.name:
        table.fail(f"the deck reads {table.deck.name!r} before the first deal, not 52 cards left")
    if table.cards_left.name != "Cards Left - 52":
        table.fail(f"the cards-left label reads {table.cards_left.name!r} before the first deal")
    if pyatspi.STATE_SENSITIVE not in states(table.deal):
        table.fail("the Deal button is not enabled before the first deal")
    for readout, reads in ((table.score, "0"), (table.cards_paired, "Cards Paired - 0"),
                           (table.message, "Welcome to Corvelle!")):
        if readout.name != reads:
            table.fail(f"{describe(readout)} reads {readout.name!r} before the first deal, not {reads!r}")
        if pyatspi.STATE_FOCUSABLE not in states(readout):
            table.fail(f"{describe(readout)} cannot be reached with Tab")


def deal(table, heard):
    """Presses Deal and returns the number of cards left once the table reads dealt;
    the new message must be shown to the screen reader as it changes."""
    press(table.deal, "the Deal button")
    wait_for("the message panel was not shown anew with the deal's message",
             lambda: (heard.shown(table.message)
                      and attempt(lambda: table.message.name) == "Turn over matching cards by clicking them",
                      describe(table.message)))

    def probe():
        tableau = [attempt(lambda p=p: p.name) for p in table.tableau]
        deck = attempt(lambda: table.deck.name) or ""
        extra = attempt(lambda: table.extra.name)
        dealt = all(name in RANKS for name in tableau)
        if dealt and "43" in deck and extra == "Empty place":
            return True, 43
        # One shuffle in twenty has no pair among the first nine: the extra card.
        if dealt and "42" in deck and extra in RANKS:
            return True, 42
        return False, table.pictures()

    left = wait_for("the places did not all show a rank, with the deck at 43 (or 42 with the extra card), "
                    "after Deal was pressed", probe)
    wait_for("the cards-left label does not follow the deal",
             lambda: (attempt(lambda: table.cards_left.name) == f"Cards Left - {left}",
                      describe(table.cards_left)))
    wait_for("the Deal button is still enabled after the deal",
             lambda: (pyatspi.STATE_SENSITIVE not in states(table.deal), describe(table.deal)))
    return left


BOX_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)


def open_boxes(app):
    """The program's message boxes and dialogs on the screen now."""
    return [o for o in (attempt(lambda i=i: app.getChildAtIndex(i))
                        for i in range(attempt(lambda: app.childCount, 0)))
            if o is not None and attempt(o.getRole) in BOX_ROLES
            and pyatspi.STATE_SHOWING in states(o)]


def answer_box(app, title, text):
    """A message box must be readable and answerable over the bus, as the player hears it."""
    def probe():
        boxes = open_boxes(app)
        titled = [b for b in boxes if attempt(lambda b=b: b.name) == title]
        return bool(titled), titled[0] if titled else \
            "boxes: " + (", ".join(describe(b) for b in boxes) or "none")

    box = wait_for(f"no box titled {title!r} showed", probe, timeout=10)
    texts = [attempt(lambda o=o: o.name) or "" for o in walk(box)]
    if text not in texts:
        raise CheckFailed(f"the box {title!r} does not say {text!r}; it holds {texts}")
    buttons = [o for o in walk(box) if attempt(o.getRole) == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) != 1:
        raise CheckFailed(f"the box {title!r} should have one button: {[describe(b) for b in buttons]}")
    press(buttons[0], f"the button of the box {title!r}")
    wait_for(f"the box {title!r} stayed open after its button was pressed",
             lambda: (not open_boxes(app), ", ".join(describe(b) for b in open_boxes(app))))


def check_turning_over(app, table, heard):
    place = table.tableau[0]
    rank = place.name
    where = place.description
    # Where the player is: a screen reader speaks a name change of the focus.
    if not place.queryComponent().grabFocus():
        table.fail(f"place {where!r} would not take the focus")
    wait_for(f"place {where!r} did not take the focus",
             lambda: (pyatspi.STATE_FOCUSED in states(place), describe(place)))
    press(place, f"place {where!r}")
    wait_for(f"place {where!r} ({rank}) did not turn over when pressed",
             lambda: (attempt(lambda: place.name) == f"{rank}, turned over"
                      and pyatspi.STATE_CHECKED in states(place), table.pictures()))
    wait_for(f"place {where!r} sent no name change saying it turned over",
             lambda: (f"{rank}, turned over" in heard.names_sent(place), heard.names_sent(place)))
    for other in table.places:
        if other is not place and pyatspi.STATE_CHECKED in states(other):
            table.fail(f"place {other.description!r} is checked though {where!r} was pressed")

    # Nine cards hold at least two ranks.
    other = next(p for p in table.tableau if p.name != rank and p.name in RANKS)
    press(other, f"place {other.description!r}")
    answer_box(app, "Corvelle", "These cards don't match!")
    if place.name != f"{rank}, turned over" or pyatspi.STATE_CHECKED not in states(place):
        table.fail(f"place {where!r} did not stay turned over after a card of another rank was pressed")
    if pyatspi.STATE_CHECKED in states(other):
        table.fail(f"place {other.description!r} of another rank was checked when pressed")

    press(place, f"place {where!r}")
    wait_for(f"place {where!r} did not turn back when pressed again",
             lambda: (attempt(lambda: place.name) == rank
                      and pyatspi.STATE_CHECKED not in states(place), table.pictures()))


def built_table(frame):
    """For wait_for: the window may still be putting its controls on the bus."""
    try:
        return True, Table(frame)
    except CheckFailed as failure:
        return False, str(failure)
    except GLib.Error as error:
        return False, f"the bus answered with an error: {error}"


def run(pid):
    app = find_app(pid)
    frame = main_frame(app)
    table = wait_for("the window's controls never all appeared on the bus",
                     lambda: built_table(frame))
    check_undealt(table)
    heard = Heard()
    left = deal(table, heard)
    if left == 42 and not any(
            a.name == b.name for i, a in enumerate(table.places) for b in table.places[i + 1:]):
        answer_box(app, "Game Over", "Sorry, you lost!")
        print("the first deal lost the game; a fresh shuffle is needed")
        return LOST
    check_turning_over(app, table, heard)
    if table.cards_left.name != f"Cards Left - {left}":
        table.fail(f"the cards-left label reads {table.cards_left.name!r} after turning a card")
    print(f"all checks over the accessibility bus passed; the first deal left {left} cards")
    return 0


def main(play=None):
    """Runs play (the checks by default) on the program whose pid is the first
    argument; a failure is reported and gives status 1."""
    try:
        return (play or run)(int(sys.argv[1]))
    except CheckFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"FAIL: the accessibility bus answered with an error: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
