#!/usr/bin/env python3
"""Builds the desktop entry and the metainfo with msgfmt from a copy of po/, as
the build does, and checks them with translated.py: the po files as they are
pass, and each way a translation can go missing fails, naming what is missing.
   translated_test.py MSGFMT PO_DIR DESKTOP_TEMPLATE METAINFO_TEMPLATE
(METAINFO_TEMPLATE: the metainfo with its release filled in, from the build.)
"""
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).with_name("translated.py")
MSGFMT, PO_DIR, DESKTOP_TEMPLATE, METAINFO_TEMPLATE = sys.argv[1:5]

COMMENT = "Remove pairs of equal rank from a three-by-three tableau"
GENERIC_NAME = "Patience Card Game"
KEYWORDS = "cards;card game;patience;solitaire;pairs;match;one player;"
SUMMARY = "Patience game of pairs on a three-by-three tableau"
SECOND_PARAGRAPH = "A pair scores twice its rank"
DEVELOPERS = "The Corvelle developers"


def msgid(block):
    """The English text of one po entry, its wrapped lines joined."""
    match = re.search(r'^msgid ((?:".*"\n)+)msgstr', block + "\n", re.M)
    return "".join(re.findall(r'"(.*)"', match.group(1))) if match else None


class Tree:
    """A scratch copy of po/ and the two templates, for one case to break."""

    def __init__(self, work):
        self.po_dir = work / "po"
        shutil.copytree(PO_DIR, self.po_dir)
        self.desktop_template = work / "template" / "org.example.corvelle.desktop"
        self.metainfo_template = work / "template" / "org.example.corvelle.metainfo.xml"
        self.desktop_template.parent.mkdir()
        shutil.copy(DESKTOP_TEMPLATE, self.desktop_template)
        shutil.copy(METAINFO_TEMPLATE, self.metainfo_template)
        self.out = work / "out"
        self.out.mkdir()

    def edit_entry(self, lang, english, change):
        """Passes the po entry whose English starts with ENGLISH to CHANGE, which
        returns its new text ("" takes it out)."""
        po = self.po_dir / f"{lang}.po"
        blocks = po.read_text(encoding="utf-8").split("\n\n")
        hits = [i for i, b in enumerate(blocks) if (msgid(b) or "").startswith(english)]
        assert len(hits) == 1, f"{len(hits)} entries for {english!r} in {po}"
        blocks[hits[0]] = change(blocks[hits[0]])
        po.write_text("\n\n".join(b for b in blocks if b), encoding="utf-8")

    def set_translation(self, lang, english, translation):
        self.edit_entry(lang, english, lambda b: b[: b.index("\nmsgstr ")] + f'\nmsgstr "{translation}"')

    def build_and_check(self):
        """msgfmt as the build runs it, then the checker: (status, messages)."""
        desktop = self.out / "org.example.corvelle.desktop"
        metainfo = self.out / "org.example.corvelle.metainfo.xml"
        for mode, template, output in (("--desktop", self.desktop_template, desktop),
                                       ("--xml", self.metainfo_template, metainfo)):
            made = subprocess.run([MSGFMT, mode, "-d", self.po_dir, f"--template={template}", "-o", output],
                                  capture_output=True, text=True)
            if made.returncode != 0:
                return made.returncode, made.stderr
        checked = subprocess.run([sys.executable, CHECKER, self.po_dir, desktop, metainfo],
                                 capture_output=True, text=True)
        return checked.returncode, checked.stdout + checked.stderr


def drop_language_from_linguas(tree, lang):
    linguas = tree.po_dir / "LINGUAS"
    text = linguas.read_text(encoding="utf-8")
    linguas.write_text(re.sub(rf"(?<!\S){lang}(?!\S)", "", text), encoding="utf-8")


def change_english(tree, old, new):
    text = tree.desktop_template.read_text(encoding="utf-8")
    assert old in text
    tree.desktop_template.write_text(text.replace(old, new), encoding="utf-8")


# (what goes wrong, how, what the failure must name)
FAULTS = [
    ("a language in LINGUAS has no po file", lambda t: (t.po_dir / "sv.po").unlink(), "sv.po"),
    ("a po file whose language is not in LINGUAS", lambda t: drop_language_from_linguas(t, "he"),
     "he.po is not in"),
    ("an empty translation", lambda t: t.set_translation("de", COMMENT, ""), "Comment[de] is missing"),
    ("a fuzzy translation", lambda t: t.edit_entry("ja", SUMMARY, lambda b: b.replace("\nmsgid ", "\n#, fuzzy\nmsgid ", 1)),
     '<summary xml:lang="ja"> appears 0 times'),
    ("an entry missing from a po file", lambda t: t.edit_entry("zh_CN", KEYWORDS, lambda b: ""),
     "Keywords[zh_CN] is missing"),
    ("the English text kept as the translation", lambda t: t.set_translation("pl", GENERIC_NAME, GENERIC_NAME),
     "GenericName[pl] is the English text"),
    ("a paragraph of the description untranslated", lambda t: t.set_translation("uk", SECOND_PARAGRAPH, ""),
     '<p xml:lang="uk"> in the description: 1 paragraphs for 2'),
    ("the developers' name untranslated", lambda t: t.set_translation("it", DEVELOPERS, ""),
     '<developer_name xml:lang="it"> appears 0 times'),
    ("keywords without the closing semicolon",
     lambda t: t.edit_entry("fr", KEYWORDS, lambda b: re.sub(r';"$', '"', b)), "Keywords[fr] is not a list"),
    ("an English text changed and the po files not brought up to it",
     lambda t: change_english(t, f"Comment={COMMENT}", f"Comment={COMMENT} of cards"), "Comment[cs] is missing"),
]


class TranslatedTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.work)

    def test_the_po_files_as_they_are_pass(self):
        status, messages = Tree(self.work).build_and_check()
        self.assertEqual(status, 0, messages)
        self.assertIn("PASS", messages)

    def test_each_missing_translation_fails(self):
        for number, (fault, make, named) in enumerate(FAULTS):
            with self.subTest(fault):
                case = self.work / str(number)
                case.mkdir()
                tree = Tree(case)
                make(tree)
                status, messages = tree.build_and_check()
                self.assertNotEqual(status, 0, messages)
                self.assertIn(named, messages)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
