#!/usr/bin/env python3
"""Checks that the desktop entry and the metainfo carry every language of
po/LINGUAS in full: each language's Name, GenericName, Comment and Keywords,
and its name, summary, developer name and every paragraph of the description.
msgfmt leaves out a text whose translation is missing, empty or fuzzy, so a gap
in a po file shows here as a missing entry. A translation that is the English
text again counts as missing too, but for the name, which may stay the same.
   translated.py PO_DIR DESKTOP METAINFO
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
METAINFO_TAGS = ("name", "summary", "developer_name")
SAME_AS_ENGLISH_ALLOWED = {"Name", "name"}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def languages(po_dir, problems):
    """The languages of LINGUAS, which must be those with a po file."""
    linguas = po_dir / "LINGUAS"
    listed = []
    for line in linguas.read_text(encoding="utf-8").splitlines():
        listed += line.split("#", 1)[0].split()
    with_po = {po.stem for po in po_dir.glob("*.po")}
    if not listed:
        problems.append(f"{linguas} lists no language")
    for lang in sorted(set(listed) - with_po):
        problems.append(f"{linguas} lists {lang}, which has no {lang}.po")
    for lang in sorted(with_po - set(listed)):
        problems.append(f"{lang}.po is not in {linguas}, so its texts are left out")
    return listed


def desktop_entries(path):
    """The [Desktop Entry] group's keys as {(key, locale or None): value}."""
    entries, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("[") and line.endswith("]"):
            group = line[1:-1]
        elif group == "Desktop Entry" and "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            key = key.strip()
            locale = None
            if key.endswith("]") and "[" in key:
                key, locale = key[:-1].split("[", 1)
            entries[(key, locale)] = value.strip()
    return entries


def check_desktop(path, langs, problems):
    entries = desktop_entries(path)
    for key in DESKTOP_KEYS:
        english = entries.get((key, None))
        if english is None:
            problems.append(f"{path.name}: no {key} in English")
            continue
        for lang in langs:
            value = entries.get((key, lang))
            where = f"{path.name}: {key}[{lang}]"
            if not value:
                problems.append(f"{where} is missing")
            elif value == english and key not in SAME_AS_ENGLISH_ALLOWED:
                problems.append(f"{where} is the English text")
            elif key == "Keywords" and (not value.endswith(";") or "" in value[:-1].split(";")):
                problems.append(f"{where} is not a list of words each ended by a semicolon: {value}")


def text(element):
    return " ".join("".join(element.itertext()).split())


def check_metainfo(path, langs, problems):
    component = ET.parse(path).getroot()
    for tag in METAINFO_TAGS:
        elements = component.findall(tag)
        english = [text(e) for e in elements if e.get(XML_LANG) is None]
        if len(english) != 1:
            problems.append(f"{path.name}: {len(english)} <{tag}> in English, not one")
            continue
        for lang in langs:
            where = f'{path.name}: <{tag} xml:lang="{lang}">'
            translated = [text(e) for e in elements if e.get(XML_LANG) == lang]
            if len(translated) != 1:
                problems.append(f"{where} appears {len(translated)} times, not once")
            elif translated[0] == english[0] and tag not in SAME_AS_ENGLISH_ALLOWED:
                problems.append(f"{where} is the English text")

    description = component.find("description")
    if description is None:
        problems.append(f"{path.name}: no <description>")
        return
    # msgfmt writes each paragraph's translations right after it.
    paragraphs = [e for e in description.iter() if e.tag in ("p", "li")]
    english = [text(e) for e in paragraphs if e.get(XML_LANG) is None]
    for lang in langs:
        where = f'{path.name}: <p xml:lang="{lang}"> in the description'
        translated = [text(e) for e in paragraphs if e.get(XML_LANG) == lang]
        if len(translated) != len(english):
            problems.append(f"{where}: {len(translated)} paragraphs for {len(english)} in English")
        for same in sorted(set(translated) & set(english)):
            problems.append(f"{where} is the English text: {same[:60]}")


def main(argv):
    if len(argv) != 4:
        sys.exit("usage: translated.py PO_DIR DESKTOP METAINFO")
    po_dir, desktop, metainfo = (Path(a) for a in argv[1:])
    problems = []
    langs = languages(po_dir, problems)
    check_desktop(desktop, langs, problems)
    check_metainfo(metainfo, langs, problems)
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"PASS: {desktop.name} and {metainfo.name} in all {len(langs)} languages: {' '.join(langs)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
