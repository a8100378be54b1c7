"""Keeps the language file and the code in step with the list of texts, from which keys and string table are made."""

import pathlib
import re
import unittest
from xml.etree import ElementTree

ROOT = pathlib.Path(__file__).parents[2]
RESOURCES = ROOT / "resources"
MODULE_FOLDERS = ["entry", "backup", "deletion", "host", "foundation", "framework"]

CODE_PAGES = {
    "EN": 1252, "SC": 936, "TC": 950, "FRA": 1252, "GEM": 1252, "JPN": 932, "POL": 1250, "PTU": 1252, "RUS": 1251,
    "SPN": 1252, "ARB": 1256, "HEB": 1255, "HUN": 1250, "CZH": 1250, "ITA": 1252, "NLD": 1252, "DAN": 1252, "TAI": 874,
    "SRL": 1250, "PRS": 1256,
}

# Languages that are written in a script of their own, and the texts that they may still take over from English: the
# players' names, and a word that their users read as it is.
OWN_SCRIPTS = ["SC", "TC", "JPN", "RUS", "ARB", "HEB", "TAI", "PRS"]
NAMES = {"IDS_PLAYDECK", "IDS_SOLO_DECK"}
WORLD_WORDS = {"OK"}

# The string table's text breaks off in its second sentence, which the language file leaves out.
BROKEN_OFF = "IDS_RECYCLE_HELP"

ENTRIES = re.findall(r'^KL_TEXT\w*\((\w+)(?:,\s+(\d+),\s+"(.*)")?\)$', (RESOURCES / "texts.inc").read_text(), re.M)
KEYS = ElementTree.parse(RESOURCES / "KLBackup.xml").getroot()


def marks(text):
    """The placeholders, and the fields of a file filter after its name. In bytes: a second byte can be a bar."""
    filter_fields = text.split(b"|")[1:] if text.startswith(b"*.") else []
    return sorted(re.findall(rb"%.?", text)) + filter_fields


def names_in_module():
    """Every name that the module's sources use outside comments and strings."""
    code = "\n".join(source.read_text() for folder in MODULE_FOLDERS for source in (ROOT / folder).rglob("*")
                     if source.suffix in (".cpp", ".h"))
    return set(re.findall(r'//.*|"(?:\\.|[^"\\\n])*"|(\w+)', code))


class LanguageFile(unittest.TestCase):
    def test_holds_each_key_once_and_no_other(self):
        self.assertCountEqual([key.tag for key in KEYS], {key for key, _, _ in ENTRIES})

    def test_the_module_uses_each_key(self):
        self.assertEqual({key for key, _, _ in ENTRIES} - names_in_module(), set())

    def test_fallback_ids_are_unique(self):
        ids = [number for _, number, _ in ENTRIES if number]
        self.assertCountEqual(ids, set(ids))

    def test_english_is_the_fallback(self):
        for key, number, fallback in ENTRIES:
            if number:
                expected = fallback[:fallback.index(".") + 1] if key == BROKEN_OFF else fallback
                with self.subTest(key):
                    self.assertEqual(KEYS.findtext(f"{key}/EN"), expected)

    def test_each_key_is_in_each_language(self):
        for key in KEYS:
            with self.subTest(key.tag):
                self.assertCountEqual([text.tag for text in key if text.text], CODE_PAGES)

    def test_languages_of_their_own_script_are_no_english_copies(self):
        for key in KEYS:
            english = key.findtext("EN")
            if key.tag in NAMES or english in WORLD_WORDS:
                continue
            for language in OWN_SCRIPTS:
                with self.subTest(key.tag, language=language):
                    self.assertNotEqual(key.findtext(language), english)

    def test_each_text_fits_its_code_page_and_keeps_the_english_marks(self):
        for key in KEYS:
            for text in key:
                with self.subTest(key.tag, language=text.tag):
                    ansi = text.text.encode(f"cp{CODE_PAGES[text.tag]}")
                    self.assertEqual(marks(ansi), marks(key.findtext("EN").encode()))


if __name__ == "__main__":
    unittest.main()
