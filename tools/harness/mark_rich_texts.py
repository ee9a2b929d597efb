#!/usr/bin/env python3
"""Typed marks through the harness: texts rich in marks, counted in and out.

Builds a fixed set of texts (the same for a given seed and count) full of
what users type around words: quotes straight and typographic, brackets in
brackets, dashes, tabs, indents, CR, LF and CRLF line ends, runs of blanks,
ellipses, lines of marks alone, emoji, NUL, Finnish and English words mixed.
Each text goes through the harness in both directions; for each mark class
the marks of the input and of the output are counted. A text whose output
holds fewer marks of a class than its input is listed, with the class.

  mark_rich_texts.py BIN_DIR [OLD_BIN_DIR] [--count 500] [--seed 94]
                     [--texts DIR] [--jobs 3] [--show N]

BIN_DIR (and OLD_BIN_DIR) hold kelvor-translate and the data files. With
OLD_BIN_DIR, the two builds' losses are compared as well: texts where one
build keeps fewer marks than the other are listed. --texts writes the texts
into DIR (one file each, as bytes) for a closer look. The exit status is 0.
"""
import argparse
import collections
import concurrent.futures
import os
import random
import re
import subprocess
import sys

# Sentences of both languages, each Finnish one beside its English.
SENTENCE_PAIRS = [
    ("Talo on iso.", "The house is big."), ("Koira on pieni.", "The dog is small."),
    ("Hän tuli kotiin.", "He came home."), ("Se oli hyvä.", "It was good."),
    ("Minulla on auto.", "I have a car."), ("Hän sanoi ei.", "He said no."),
    ("Sitten hän lähti.", "Then he left."), ("Kissa söi kalaa.", "The cat ate fish."),
    ("Tämä lause jatkuu", "This sentence goes on"),
    ("seuraavalle riville.", "to the next line."),
    ("Matti asuu Helsingissä.", "Matti lives in Helsinki."), ("Tule tänne!", "Come here!"),
    ("Onko se totta?", "Is it true?"), ("Hän osti kaksi autoa.", "She bought two cars."),
    ("Me menimme kauppaan.", "We went to the shop."),
    ("Talo oli vanha ja punainen.", "The house was old and red."),
    ("Hinta on 10 euroa.", "The price is 10 euros."), ("Pöytä on iso.", "The table is big."),
]
FINNISH = [finnish for finnish, _ in SENTENCE_PAIRS]
ENGLISH = [english for _, english in SENTENCE_PAIRS]
WORDS = ["talo", "house", "koira", "dog", "auto", "car", "kyllä", "yes", "ei", "no",
         "iso", "big", "pizza", "Matti", "Helsinki", "x", "f(x)", "2024", "30"]
EMOJI = ["\U0001F600", "\U0001F44D", "\u2764\uFE0F", "\U0001F355"]
MARK_LINES = [".,;:-_()[]{}<>\"'", "........", "-", "#%&/\\|*", "...", "!!!", "***",
              "?", "--", "\u2014", "\u2026", "()", "[]", "\"\""]
WRAPS = [('"', '"'), ("'", "'"), ("\u201C", "\u201D"), ("\u2018", "\u2019"),
         ("\u201D", "\u201D"), ("(", ")"), ("[", "]"), ("{", "}"), ("<", ">"),
         ("((", "))"), ("[(", ")]"), ("([", "])"), ("\u00AB", "\u00BB")]
DASHES = [" - ", " -- ", " \u2013 ", " \u2014 ", "\u2014", "-"]
LINE_ENDS = ["\n", "\r\n", "\r"]

# Mark classes, each a set of characters counted one by one; the classes
# of runs and line starts are counted apart (see count_marks).
CLASSES = {
    "quote-straight": "\"",
    "apostrophe": "'",
    "quote-double-curly": "\u201C\u201D\u00AB\u00BB",
    "quote-single-curly": "\u2018\u2019",
    "round": "()",
    "square": "[]",
    "curly": "{}",
    "angle": "<>",
    "hyphen": "-",
    "en-dash": "\u2013",
    "em-dash": "\u2014",
    "tab": "\t",
    "cr": "\r",
    "lf": "\n",
    "nul": "\0",
    "ellipsis-char": "\u2026",
    "full-stop": ".",
    "comma": ",",
    "colon": ":",
    "semicolon": ";",
    "exclamation": "!",
    "question": "?",
    "other-mark": "#%&/\\|*_@",
}


def count_marks(text):
    counts = collections.Counter()
    for name, chars in CLASSES.items():
        counts[name] = sum(text.count(c) for c in chars)
    counts["emoji"] = sum(1 for c in text if ord(c) > 0xFFFF)
    counts["ellipsis-dots"] = text.count("...")
    # Blanks that open a line, and runs of two or more blanks inside one.
    indent = 0
    runs = 0
    for line in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
        stripped = line.lstrip(" ")
        indent += len(line) - len(stripped)
        body = stripped.rstrip(" ")
        runs += len(re.findall("  +", body))
    counts["indent"] = indent
    counts["blank-runs"] = runs
    return counts


def piece(rng, english):
    """One sentence or a few words, with marks around or inside."""
    pool = ENGLISH if english else FINNISH
    r = rng.random()
    if r < 0.35:
        s = rng.choice(pool)
    elif r < 0.55:
        s = " ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 4)))
    elif r < 0.7:
        # Words of the other language mixed in.
        s = rng.choice(pool).rstrip(".!?") + " " + rng.choice(WORDS) + rng.choice([".", "", "?"])
    else:
        s = rng.choice(pool)
        words = s.split(" ")
        k = rng.randrange(len(words))
        words[k] = rng.choice(EMOJI) + " " + words[k] if rng.random() < 0.5 else words[k]
        s = " ".join(words)
    if rng.random() < 0.45:
        opening, closing = rng.choice(WRAPS)
        if rng.random() < 0.5:
            s = opening + s + closing
        else:
            words = s.split(" ")
            k = rng.randrange(len(words))
            words[k] = opening + words[k] + closing
            s = " ".join(words)
    if rng.random() < 0.15:
        s = s.replace(" ", rng.choice(["\t", "  ", "   ", "\0", "\t\t"]), rng.randint(1, 3))
    if rng.random() < 0.1:
        s = s.rstrip(".") + rng.choice(["...", "\u2026", "..", "!?"])
    return s


def line(rng, english):
    r = rng.random()
    if r < 0.12:
        return rng.choice(MARK_LINES)
    if r < 0.2:
        # A table row.
        return "\t".join(rng.choice(WORDS) for _ in range(rng.randint(2, 8)))
    if r < 0.25:
        return ""
    parts = [piece(rng, english) for _ in range(rng.randint(1, 3))]
    text = parts[0]
    for p in parts[1:]:
        text += rng.choice([" ", " ", rng.choice(DASHES), "  ", "\t"]) + p
    if rng.random() < 0.2:
        text = rng.choice(["  ", "    ", "\t", " "]) + text
    if rng.random() < 0.1:
        text += rng.choice(["  ", " ", "\t"])
    return text


def make_texts(count, seed):
    rng = random.Random(seed)
    texts = []
    for _ in range(count):
        english = rng.random() < 0.5
        lines = [line(rng, english) for _ in range(rng.randint(1, 6))]
        ends = [rng.choice(LINE_ENDS) for _ in lines]
        text = "".join(l + e for l, e in zip(lines, ends))
        if rng.random() < 0.5:
            text = text[: -len(ends[-1])]
        texts.append(text)
    return texts


def translate(bin_dir, text, source):
    run = subprocess.run(
        [os.path.join(bin_dir, "kelvor-translate"), "--from", source, "--data", bin_dir],
        input=text.encode("utf-8"), capture_output=True, timeout=120)
    return run.stdout.decode("utf-8", "replace"), run.returncode


def losses(text, out):
    have, got = count_marks(text), count_marks(out)
    return {k: (have[k], got[k]) for k in have if got[k] < have[k]}


def run_build(bin_dir, texts, jobs):
    work = [(i, source) for i in range(len(texts)) for source in ("fi", "en")]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(translate, bin_dir, texts[i], source): (i, source)
                   for i, source in work}
        for future in concurrent.futures.as_completed(futures):
            results[futures[future]] = future.result()
    return results


def lost_class(bin_dir, text, source, name):
    if not text:
        return False
    out, _ = translate(bin_dir, text, source)
    return count_marks(out)[name] < count_marks(text)[name]


def pieces_of(text, level):
    """The text cut into lines (level 0) or words with the gaps after them
    (level 1)."""
    cut = re.compile(r"[^\r\n]*(?:\r\n|\r|\n|$)" if level == 0 else r"\S*\s*")
    return [m.group(0) for m in cut.finditer(text) if m.group(0)]


def reduce_text(bin_dir, text, source, name, budget=250):
    """A shorter text that still loses a mark of the class: chunks of lines,
    then of words are dropped while the loss stays."""
    runs = 0
    for level in (0, 1):
        parts = pieces_of(text, level)
        chunk = max(1, len(parts) // 2)
        while chunk >= 1 and runs < budget:
            i = 0
            changed = False
            while i < len(parts) and runs < budget:
                trial = parts[:i] + parts[i + chunk:]
                runs += 1
                if lost_class(bin_dir, "".join(trial), source, name):
                    parts = trial
                    changed = True
                else:
                    i += chunk
            if not changed:
                chunk //= 2
        text = "".join(parts)
    return text


def show(text, limit=160):
    shown = repr(text)
    return shown if len(shown) <= limit else shown[:limit] + "..."


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("bin_dir")
    ap.add_argument("old_bin_dir", nargs="?")
    ap.add_argument("--count", type=int, default=500)
    ap.add_argument("--seed", type=int, default=94)
    ap.add_argument("--texts")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--show", type=int, default=3, help="texts shown per class and direction")
    ap.add_argument("--reduce", type=int, default=0,
                    help="the N shortest texts of each class and direction are cut down to a "
                    "smallest input that still loses the mark")
    args = ap.parse_args()

    texts = make_texts(args.count, args.seed)
    if args.texts:
        os.makedirs(args.texts, exist_ok=True)
        for i, text in enumerate(texts):
            with open(os.path.join(args.texts, "text-%03d.txt" % i), "wb") as f:
                f.write(text.encode("utf-8"))

    new = run_build(args.bin_dir, texts, args.jobs)
    by_class = collections.defaultdict(list)
    failed = []
    for (i, source), (out, rc) in sorted(new.items()):
        if rc != 0:
            failed.append((i, source, rc))
        for name, (have, got) in losses(texts[i], out).items():
            by_class[(name, source)].append((i, have, got, out))
    print("texts: %d, each in both directions; build %s" % (len(texts), args.bin_dir))
    for i, source, rc in failed:
        print("  text %d --from %s: exit status %d" % (i, source, rc))
    print("texts whose output keeps fewer marks of a class than the input:")
    for (name, source), rows in sorted(by_class.items()):
        lost = sum(have - got for _, have, got, _ in rows)
        print("  %-20s --from %s: %3d texts, %4d marks" % (name, source, len(rows), lost))
        for i, have, got, out in sorted(rows, key=lambda r: len(texts[r[0]]))[: args.show]:
            print("      text %d (%d -> %d): %s" % (i, have, got, show(texts[i])))
            print("        -> %s" % show(out))
    if not by_class:
        print("  none")
    if args.reduce:
        print("smallest inputs (cut down from the texts above):")
        jobs = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for (name, source), rows in sorted(by_class.items()):
                for i, _, _, _ in sorted(rows, key=lambda r: len(texts[r[0]]))[: args.reduce]:
                    jobs.append((name, source, i, pool.submit(reduce_text, args.bin_dir, texts[i],
                                                               source, name)))
            seen = set()
            for name, source, i, future in jobs:
                small = future.result()
                if (name, source, small) in seen:
                    continue
                seen.add((name, source, small))
                out, _ = translate(args.bin_dir, small, source)
                print("  %-20s --from %s (text %d): %s -> %s" % (name, source, i, show(small),
                                                               show(out)))

    if args.old_bin_dir:
        old = run_build(args.old_bin_dir, texts, args.jobs)
        worse, better, other = [], [], 0
        for key in sorted(new):
            i, source = key
            if new[key][0] == old[key][0]:
                continue
            other += 1
            lost_new = losses(texts[i], new[key][0])
            lost_old = losses(texts[i], old[key][0])
            for name in set(lost_new) | set(lost_old):
                got_new = lost_new.get(name, (0, None))[1]
                got_old = lost_old.get(name, (0, None))[1]
                have = count_marks(texts[i])[name]
                got_new = have if got_new is None else got_new
                got_old = have if got_old is None else got_old
                if got_new < got_old:
                    worse.append((i, source, name, got_old, got_new))
                elif got_new > got_old:
                    better.append((i, source, name, got_old, got_new))
        print("against %s: %d outputs differ" % (args.old_bin_dir, other))
        for label, rows in (("fewer marks than before", worse), ("more marks than before", better)):
            print("  %s: %d" % (label, len(rows)))
            for i, source, name, before, after in rows:
                print("    text %d --from %s %s: %d -> %d" % (i, source, name, before, after))
    return 0


if __name__ == "__main__":
    sys.exit(main())
