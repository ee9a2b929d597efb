#!/usr/bin/env python3
"""A small reader of the built dictionary files, for checks and figures.

It follows the program's own path for a plain lookup: the index line of the
key (found in the block of lines that share its first three characters), the
first reading, its first offset, and the word-file line at that offset.

  read_dictionaries.py FOLDER fi talo     ->  talo;...:1  => house {1}
"""

from __future__ import annotations

import re
import sys

_READING_RE = re.compile(r"([0-9A-Fa-f]+(?:,[0-9A-Fa-f]+)*):(\d)")


def block_key(line: str) -> str:
    """The block key of an index line: the first three characters of its text
    up to and including the first ";", trimmed; two characters get a blank."""
    semi = line.find(";")
    if semi < 0:
        return ""
    part = line[: semi + 1][:3].strip()
    if len(part) == 2:
        part += " "
    return part


def selection_key(key: str) -> str:
    """The block key that a lookup of `key` selects."""
    part = key.strip()[:3]
    if len(part) == 2:
        part += ";"
    elif len(part) == 1:
        part += "; "
    return part


class Dictionary:
    def __init__(self, index_path: str, words_path: str) -> None:
        with open(index_path, "rb") as f:
            raw = f.read()
        lines = raw.decode("cp1252").split("\r\n")
        self.blocks: dict[str, list[str]] = {}
        self.block_order: list[str] = []
        previous = ""
        for line in lines:
            key = block_key(line)
            if key.strip() != previous.strip():
                previous = key
                if key in self.blocks:
                    raise ValueError(f"block {key!r} is not contiguous")
                self.blocks[key] = []
                self.block_order.append(key)
            if key:
                self.blocks[key].append(line)
        with open(words_path, "rb") as f:
            self.words = f.read()

    def index_line(self, key: str) -> str | None:
        for line in self.blocks.get(selection_key(key), []):
            if line.startswith(key + ";"):
                return line
        return None

    def word_at(self, offset: int) -> str:
        start = offset - 1
        end = self.words.find(b"\r", start)
        return self.words[start:end if end >= 0 else len(self.words)].decode("cp1252")

    def readings(self, key: str) -> list[tuple[int, list[int]]]:
        """(class digit, offsets) of each reading of the key's line."""
        line = self.index_line(key)
        if line is None:
            return []
        return [(int(m.group(2)), [int(o, 16) for o in m.group(1).split(",")])
                for m in _READING_RE.finditer(line[line.find(";") + 1:])]

    def translate(self, key: str) -> tuple[str, int] | None:
        """First translation of the first reading, with its class digit."""
        readings = self.readings(key)
        if not readings:
            return None
        cls, offsets = readings[0]
        return self.word_at(offsets[0]), cls


def open_pair(folder: str, source: str) -> Dictionary:
    if source == "fi":
        return Dictionary(f"{folder}/Finnish.db", f"{folder}/English.wds")
    return Dictionary(f"{folder}/English.db", f"{folder}/finnish.wds")


def main(argv: list[str]) -> int:
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    d = open_pair(argv[0], argv[1])
    for word in argv[2:]:
        line = d.index_line(word)
        hit = d.translate(word)
        print(f"{line}  => {hit[0]} {{{hit[1]}}}" if hit else f"{word}: not found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
