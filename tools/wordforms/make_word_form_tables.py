#!/usr/bin/env python3
"""Writes the English word-form exception tables that the engine compiles in.

Reads the hand-kept lists of data/word-forms/ and WordNet's exception lists
(noun.exc and verb.exc of Debian's wordnet-base), which map an inflected form
to its base; read the other way round they give the plural of a noun and the
doubled or -ck forms of a verb (concurred, panicking). The hand-kept lists
take precedence. The output is a C++ fragment with sorted tables, included by
wordforms/english/word_form_tables.cpp.

    make_word_form_tables.py --source-dir DIR --wordnet-dir DIR --output FILE
"""
import argparse
import pathlib
import re
import sys

WORD = re.compile(r"^[a-z][a-z-]*$")
WORDNET_WORD = re.compile(r"^[a-z][a-z_-]*$")


class DataError(Exception):
    pass


def data_lines(path):
    """The entries of a hand-kept file: (line number, fields)."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if line:
            yield number, line.split()


def read_hand_kept_plurals(path):
    plurals = {}
    for number, fields in data_lines(path):
        if len(fields) != 2 or not WORD.match(fields[0]):
            raise DataError(f"{path.name}:{number}: want a singular and a plural")
        if fields[0] in plurals:
            raise DataError(f"{path.name}:{number}: {fields[0]} is listed twice")
        plurals[fields[0]] = fields[1]
    return plurals


def read_word_list(path):
    words = []
    for number, fields in data_lines(path):
        if len(fields) != 1 or not WORD.match(fields[0]):
            raise DataError(f"{path.name}:{number}: want one word")
        if fields[0] in words:
            raise DataError(f"{path.name}:{number}: {fields[0]} is listed twice")
        words.append(fields[0])
    return sorted(words)


def read_hand_kept_verbs(path):
    verbs = {}
    for number, fields in data_lines(path):
        if len(fields) != 5 or not WORD.match(fields[0]):
            raise DataError(f"{path.name}:{number}: want a base and four forms")
        if fields[0] in verbs:
            raise DataError(f"{path.name}:{number}: {fields[0]} is listed twice")
        verbs[fields[0]] = ["" if f == "-" else f for f in fields[1:]]
    return verbs


def read_article_sounds(path):
    rows = []
    for number, fields in data_lines(path):
        if len(fields) != 2 or fields[0] not in ("a", "an"):
            raise DataError(f"{path.name}:{number}: want \"a\" or \"an\" and a word")
        word = fields[1]
        prefix = word.endswith("*")
        word = word.rstrip("*")
        if not WORD.match(word):
            raise DataError(f"{path.name}:{number}: {word} is not a lower-case word")
        rows.append((word, prefix, fields[0]))
    return sorted(rows)


def read_exceptions(path):
    """WordNet's exception list read from base to forms: {base: [forms]}."""
    forms = {}
    for line in path.read_text(encoding="ascii", errors="replace").splitlines():
        fields = line.split()
        if len(fields) < 2 or not all(WORDNET_WORD.match(f) for f in fields):
            continue  # forms with apostrophes or other signs
        form = fields[0].replace("_", " ")
        for base in fields[1:]:
            base = base.replace("_", " ")
            if form != base:
                forms.setdefault(base, [])
                if form not in forms[base]:
                    forms[base].append(form)
    return forms


def noun_plurals(wordnet, hand_kept):
    """One plural per one-word noun: WordNet's when it gives exactly one, the
    hand-kept list over it; a hand-kept "-" drops the noun."""
    # The builder looks up the last word of a slot, so WordNet's entries of
    # several words (bureau de change) would never be reached.
    plurals = {base: forms[0] for base, forms in wordnet.items()
               if len(forms) == 1 and " " not in base}
    for singular, plural in hand_kept.items():
        if plural == "-":
            plurals.pop(singular, None)
        else:
            plurals[singular] = plural
    return dict(sorted(plurals.items()))


def verb_forms(wordnet, hand_kept):
    """[third, ing, past, participle] per verb. WordNet gives the -ing form
    and the -ed form (for both past and participle) when it lists exactly one
    of each, and a third person only for a doubled final z (quizzes); its
    irregular forms are left to the program's irregular-verb list."""
    verbs = {}
    for base, forms in wordnet.items():
        if " " in base or "-" in base:
            continue
        # Only the spellings the rules miss: a doubled last letter, a k after
        # a final c, an e kept before -ing (dyeing). Other -ed forms in the
        # list are irregular pasts (bled, fed) or variants.
        ing = [f for f in forms if f in (base + base[-1] + "ing", base + "king")
               or (base.endswith("e") and f == base + "ing")]
        ed = [f for f in forms if f in (base + base[-1] + "ed", base + "ked")]
        third = [f for f in forms if f == base + base[-1] + "es" and base.endswith("z")]
        row = [
            third[0] if len(third) == 1 else "",
            ing[0] if len(ing) == 1 else "",
            ed[0] if len(ed) == 1 else "",
            ed[0] if len(ed) == 1 else "",
        ]
        if any(row):
            verbs[base] = row
    for base, row in hand_kept.items():
        verbs[base] = row
    return dict(sorted(verbs.items()))


def literal(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append(f"\\u{ord(ch):04x}")
    return 'u"' + "".join(out) + '"'


def write_if_changed(output, text):
    """Writes text to output unless it holds it already (no needless rebuild)."""
    output.parent.mkdir(parents=True, exist_ok=True)
    if not output.exists() or output.read_text(encoding="utf-8") != text:
        output.write_text(text, encoding="utf-8")


def write_tables(output, plurals, uncountable, mass, verbs, articles, determiners):
    lines = [
        "// generated by tools/wordforms/make_word_form_tables.py from data/word-forms/",
        "// and WordNet 3.0's noun.exc and verb.exc (Debian package wordnet-base);",
        "// do not edit. Included by wordforms/english/word_form_tables.cpp.",
        "",
        "// singular, plural; sorted by singular.",
        "constexpr NounPluralRow kNounPlurals[] = {",
    ]
    lines += [f"    {{{literal(s)}, {literal(p)}}}," for s, p in plurals.items()]
    lines += ["};", "", "// Sorted.", "constexpr std::u16string_view kUncountableNouns[] = {"]
    lines += [f"    {literal(w)}," for w in uncountable]
    lines += ["};", "", "// Sorted.", "constexpr std::u16string_view kMassNouns[] = {"]
    lines += [f"    {literal(w)}," for w in mass]
    lines += ["};", "", "// Sorted.", "constexpr std::u16string_view kNoArticleOpeners[] = {"]
    lines += [f"    {literal(w)}," for w in determiners]
    lines += [
        "};",
        "",
        "// base, third person, -ing, past, participle (\"\" for the rules); sorted by base.",
        "constexpr VerbFormRow kVerbForms[] = {",
    ]
    lines += [
        "    {" + ", ".join(literal(x) for x in [base] + row) + "},"
        for base, row in verbs.items()
    ]
    lines += [
        "};",
        "",
        "// word or beginning of a word, whether it is a beginning, article.",
        "constexpr ArticleSoundRow kArticleSounds[] = {",
    ]
    lines += [
        f"    {{{literal(w)}, {'true' if prefix else 'false'}, {literal(a)}}},"
        for w, prefix, a in articles
    ]
    lines += ["};", ""]
    write_if_changed(output, "\n".join(lines))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True, type=pathlib.Path)
    parser.add_argument("--wordnet-dir", required=True, type=pathlib.Path)
    parser.add_argument("--output", required=True, type=pathlib.Path)
    args = parser.parse_args(argv)
    data = args.source_dir / "data" / "word-forms"
    try:
        for name in ("noun.exc", "verb.exc"):
            if not (args.wordnet_dir / name).is_file():
                raise DataError(f"{args.wordnet_dir / name} is missing (package wordnet-base)")
        plurals = noun_plurals(read_exceptions(args.wordnet_dir / "noun.exc"),
                               read_hand_kept_plurals(data / "noun-plurals.txt"))
        uncountable = read_word_list(data / "uncountable-nouns.txt")
        mass = read_word_list(data / "mass-nouns.txt")
        for word in mass:
            if word in uncountable:
                raise DataError(f"mass-nouns.txt: {word} is in uncountable-nouns.txt already")
        verbs = verb_forms(read_exceptions(args.wordnet_dir / "verb.exc"),
                           read_hand_kept_verbs(data / "verb-forms.txt"))
        articles = read_article_sounds(data / "article-sounds.txt")
        determiners = read_word_list(data / "no-article-openers.txt")
    except DataError as error:
        print(f"make_word_form_tables: {error}", file=sys.stderr)
        return 1
    write_tables(args.output, plurals, uncountable, mass, verbs, articles, determiners)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
