#!/usr/bin/env python3
"""Writes the given names of data/given-names.txt as word lists.

Reads data/given-names.txt (made by tools/dictdata/make_given_names.py: a
name, its sex, its language and, for a name whose small-letter form is an
everyday word, the mark "word", for a month's or a place's name "not") and
writes a C++ fragment with blank-separated, blank-padded lists of the
words in small letters: the names, the names that are also everyday words
of English and those of Finnish (a name is a word only by the lines of its
language, or, where it has none, by data/given-names-other-words.txt), the
words marked "not" (a month's or a place's name that is no given name
here), the English and the Finnish given names whatever their mark (but
"not"), and two lists of
the surnames of data/surnames.txt (same tool), the English and the Finnish
ones. Included by lexicon/given_names.cpp.

    make_given_name_table.py --source-dir DIR --output FILE
"""
import argparse
import pathlib
import sys

from make_word_form_tables import literal, write_if_changed


class DataError(Exception):
    pass


def read_names(path):
    """The names, the names that are words in English text and those that are
    words in Finnish text, the names marked "not", and the English and the
    Finnish names (of either mark but "not"), each in small letters.
    A name is a word only by the lines of the text's language, and only where
    each of them marks it so."""
    names, nots = [], []
    marked = {"en": [], "fi": []}
    unmarked = {"en": set(), "fi": set()}
    by_language = {"en": [], "fi": []}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) not in (3, 4) or fields[1] not in ("m", "f") or fields[2] not in ("en", "fi"):
            raise DataError(f"{path.name}:{number}: want a name, m or f, en or fi")
        if len(fields) == 4 and fields[3] not in ("word", "not"):
            raise DataError(f"{path.name}:{number}: the fourth field is \"word\", \"not\" or none")
        name = fields[0].lower()
        if " " in name or not name:
            raise DataError(f"{path.name}:{number}: want one name")
        mark = fields[3] if len(fields) == 4 else ""
        target = nots if mark == "not" else names
        if name not in target:
            target.append(name)
        if target is not nots and name not in by_language[fields[2]]:
            by_language[fields[2]].append(name)
        if mark == "word" and name not in marked[fields[2]]:
            marked[fields[2]].append(name)
        if mark == "":
            unmarked[fields[2]].add(name)
    words = {language: [w for w in marked[language] if w not in unmarked[language]] for language in marked}
    return names, words["en"], words["fi"], nots, by_language["en"], by_language["fi"]


def read_names_by_language(path, what):
    """The English and the Finnish names of a file of a name and its language
    a line (what: the kind of name, for the errors), each in small letters:
    the surnames of data/surnames.txt, or the words among the given names
    that have no line of that language (data/given-names-other-words.txt)."""
    lists = {"en": [], "fi": []}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) != 2 or fields[1] not in lists or not fields[0] or " " in fields[0]:
            raise DataError(f"{path.name}:{number}: want one {what} and en or fi")
        name = fields[0].lower()
        if name not in lists[fields[1]]:
            lists[fields[1]].append(name)
    return lists["en"], lists["fi"]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args(argv)
    try:
        names, english_words, finnish_words, nots, english, finnish = read_names(pathlib.Path(args.source_dir) / "data" / "given-names.txt")
        other_english, other_finnish = read_names_by_language(
            pathlib.Path(args.source_dir) / "data" / "given-names-other-words.txt", "name")
        english_words += [w for w in other_english if w not in english_words]
        finnish_words += [w for w in other_finnish if w not in finnish_words]
        english_surnames, finnish_surnames = read_names_by_language(
            pathlib.Path(args.source_dir) / "data" / "surnames.txt", "surname")
    except DataError as error:
        print(f"make_given_name_table.py: {error}", file=sys.stderr)
        return 1
    names = [n for n in names if n not in nots]
    english_words = [w for w in english_words if w not in nots]
    finnish_words = [w for w in finnish_words if w not in nots]
    english = [e for e in english if e not in nots]
    finnish = [f for f in finnish if f not in nots]
    text = "\n".join([
        "// generated by tools/wordforms/make_given_name_table.py from",
        "// data/given-names.txt and data/surnames.txt; do not edit. Included by lexicon/given_names.cpp.",
        "",
        f"constexpr char16_t kGivenNameTable[] = {literal(' ' + ' '.join(names) + ' ')};",
        f"constexpr char16_t kEnglishGivenNameWordTable[] = {literal(' ' + ' '.join(english_words) + ' ')};",
        f"constexpr char16_t kFinnishGivenNameWordTable[] = {literal(' ' + ' '.join(finnish_words) + ' ')};",
        f"constexpr char16_t kNotGivenNameTable[] = {literal(' ' + ' '.join(nots) + ' ')};",
        f"constexpr char16_t kEnglishGivenNameTable[] = {literal(' ' + ' '.join(english) + ' ')};",
        f"constexpr char16_t kFinnishGivenNameTable[] = {literal(' ' + ' '.join(finnish) + ' ')};",
        f"constexpr char16_t kEnglishSurnameTable[] = {literal(' ' + ' '.join(english_surnames) + ' ')};",
        f"constexpr char16_t kFinnishSurnameTable[] = {literal(' ' + ' '.join(finnish_surnames) + ' ')};",
        "",
    ])
    write_if_changed(pathlib.Path(args.output), text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
