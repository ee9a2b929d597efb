#!/usr/bin/env python3
"""Moves the slot-text helpers of state/slot_words.h from the
Finnish-to-English namespace `kelvor::fien` into the engine's shared
namespace `kelvor`, where both directions, the driver and the word forms
use them, and drops the `fien::` that reached them from outside.

Inside `kelvor::fien` the helpers are still found unqualified, so the
Finnish-to-English code is left as it is; elsewhere a `using namespace fien`
that only reached them goes. Nothing changes in what any rule
does.

Run from the top of a checkout: tools/refactor/slot_words_shared.py [--dry-run]
It can be run again, and on a tree that changed since: it rewrites whatever
qualified use it finds, and a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

from tree_sources import sources

HEADER = "state/slot_words.h"
ONLY_SLOT_WORDS = {
    "wordforms/english/capitalisation.cpp", "fi_en/adpositions/classify_adposition.cpp",
    "fi_en/chain/finish_unmatched_word.cpp", "fi_en/chain/finish_unmatched_word_default.cpp",
    "fi_en/helpers/complete_noun_phrase.cpp", "fi_en/helpers/fix_perception_verb.cpp",
    "fi_en/helpers/link_to_previous_word.cpp", "fi_en/link7/turn_possessive_into_subject.cpp",
}


def helper_names(header):
    """The functions the header defines."""
    return sorted(set(re.findall(r"^inline [\w:<>]+(?: [\w:<>]+)* (\w+)\(", header, re.M)))


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    changed, counts = {}, {}
    header = (root / HEADER).read_text(encoding="utf-8")
    new_header = header.replace("namespace kelvor::fien {", "namespace kelvor {")
    new_header = new_header.replace("}  // namespace kelvor::fien", "}  // namespace kelvor")
    if new_header != header:
        changed[HEADER] = new_header
        counts["namespace moved"] = 1
    names = helper_names(new_header)
    alternatives = "|".join(names)
    qualified = re.compile(r"(?<![\w:])(?:kelvor::)?fien::(%s)\b" % alternatives)
    using = re.compile(r"^using (?:kelvor::)?fien::(?:%s);\n" % alternatives, re.M)
    # Files where the namespace held only these (nothing else they include
    # declares it).
    using_all = re.compile(r"^ *using namespace (?:kelvor::)?fien;\n\n?", re.M)
    for rel, path in sources(root):
        if rel == HEADER:
            continue
        text = path.read_text(encoding="utf-8")
        new, n = using.subn("", text)
        counts["using removed"] = counts.get("using removed", 0) + n
        new, n = qualified.subn(r"\1", new)
        if rel in ONLY_SLOT_WORDS:
            new, k = using_all.subn("", new)
            counts["using namespace removed"] = counts.get("using namespace removed", 0) + k
        counts["qualified uses"] = counts.get("qualified uses", 0) + n
        if new != text:
            changed[rel] = new
    if not dry:
        for rel, text in changed.items():
            (root / rel).write_text(text, encoding="utf-8")
    for name in sorted(counts):
        print("%s: %d" % (name, counts[name]))
    print("helpers: %s" % " ".join(names))
    print("files changed: %d" % len(changed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
