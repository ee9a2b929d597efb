#!/usr/bin/env python3
"""Gives each of two unrelated types that shared a name a name of its own.

Each row below names the file that declares the type, its old name and its
new one. A type declared in a .cpp file is private to it (an anonymous
namespace or a function), so the rename is a whole-word replacement inside
that file. A type declared in a header is renamed in the header and in every
tracked file that includes it, except a file that declares a type of the old
name of its own (it is reported and left alone). The type of the same old name
elsewhere keeps it or has a row of its own. Nothing changes in what any rule
does. The lines a rename changed are laid out again with clang-format (only
those lines), when it is on PATH.

Run from the top of a checkout: tools/refactor/unique_type_names.py [--dry-run]
It can be run again, and on a tree that changed since: a file already
renamed, or one that no longer declares the old type, is left as it is.

With --check [ROOT] it renames nothing and lists every name that two types of
the engine share: a struct, class, enum or union defined at two places, or an
alias (`using X = ...`) whose type differs from another type of that name
(aliases of one type under one name, such as the rule vocabularies' `using
G = Guard;`, are one type). It fails when there is one; the test suite runs
it, as it checks the rule identities.
"""
import pathlib
import re
import shutil
import subprocess
import sys

RENAMES = [
    # Finnish forms of "be" and the English each gives back (the other BeForm:
    # a form of "olla" before an English -ing form).
    ("en_fi/cascade/stage1_single_word_fixes.cpp", "BeForm", "BeFormReading"),
    # The English possessive determiners read in context (the other: the
    # determiner and the genitive pronoun it becomes).
    ("english/lookup/context_words.cpp", "Determiner", "PossessiveDeterminer"),
    # How far back a verbal noun stands (the other: what it becomes after a
    # preposition).
    ("en_fi/cascade/stage1_passives_perfects_questions.cpp", "GerundRow", "GerundDistanceRow"),
    # A perfect after a negated "do" (the other: a negation before a participle).
    ("fi_en/link17/link17_name_function_word_rules.cpp", "NegatedPerfect", "NegatedDoPerfect"),
    # A possession phrase and its form of "olla" (the other: the auxiliaries of
    # a Finnish-to-English perfect).
    ("en_fi/verb_phrase/plural_and_possession_rules.cpp", "PerfectAuxiliary", "PossessionPerfect"),
    # An object pronoun and the subject it becomes (the other: an object or
    # possessive pronoun before a verb).
    ("fi_en/link8/reorder_object_pronoun.cpp", "PronounSubject", "ObjectPronounSubject"),
    # --- the file-private and header types left sharing a name ---
    # Which word classes a question-clitic lookup takes (the other Accept: the
    # class a tagging rule takes from a typed lookup).
    ("finnish/analyser/question_clitic.cpp", "Accept", "AcceptedClass"),
    # A lookup the irregular-verb fallback may refuse (the other Candidates:
    # a stem to try, kept in finnish/stems/stem_candidates.h).
    ("english/lookup/irregular_verbs.cpp", "Candidate", "VerbLookupCandidate"),
    # What the plain lookup found before it was taken back.
    ("english/tagging/source_tagging_fixed_words.cpp", "Candidate", "TakenBackLookup"),
    # A cut and ending to try for the verb before a question clitic.
    ("finnish/analyser/question_clitic.cpp", "Candidate", "QuestionVerbCandidate"),
    # A cut and the ending put in its place, for a temporal construction.
    ("finnish/analyser/temporal_construction.cpp", "Candidate", "CutAndEnding"),
    # A case ending list and its English preposition (the other Ending: how a
    # suffix rule tests the ending, in finnish/analyser/suffix_rules.h).
    ("driver/dispatcher/finnish_forms.cpp", "Ending", "EndingPreposition"),
    # A proper name's ending row: its rule, list, length and digit test.
    ("finnish/word_handlers/proper_name_main_list.cpp", "Ending", "NameEndingRow"),
    # A past tense person ending and the pronouns it agrees with.
    ("driver/dispatcher/finnish_lookup.cpp", "Person", "PastPersonEnding"),
    # A conditional's person ending, its cut and what it leaves pending.
    ("finnish/analyser/word_form_rules4_genitives.cpp", "Person", "ConditionalPersonEnding"),
    # A possessive suffix and the possessive and subject it gives.
    ("finnish/stems/possessive_person_and_stems.cpp", "Person", "PossessiveSuffixRow"),
    # The person ending a subject gives a question verb.
    ("en_fi/helpers/questions.cpp", "Person", "QuestionPerson"),
    # How a subject pronoun ends the verb after it.
    ("en_fi/helpers/slot_inflection.cpp", "Person", "SubjectVerbPerson"),
    # A question's subject and the person ending it gives.
    ("en_fi/helpers/questions.cpp", "SubjectRow", "QuestionSubject"),
    # A subject pronoun, the verb ending it gives and the pronoun written.
    ("en_fi/helpers/slot_inflection.cpp", "SubjectRow", "SubjectEnding"),
    # A rule that marks an -s verb after its subject plural.
    ("english/tagging/source_tagging2_unfound_words.cpp", "SubjectRow", "SubjectVerbRule"),
    # A possessive, the subject pronoun it becomes and its form of "be".
    ("fi_en/link7/turn_possessive_into_subject.cpp", "SubjectRow", "PossessiveSubject"),
    # A form rewritten after "have", after a passive and in a question.
    ("en_fi/helpers/have_rewrites.cpp", "Rewrite", "HaveRewrite"),
    ("en_fi/helpers/passive_forms.cpp", "Rewrite", "PassiveRewrite"),
    ("en_fi/helpers/questions.cpp", "Rewrite", "QuestionRewrite"),
    # The longest phrase the dictionary holds (the other Phrase: a
    # prepositional phrase, in en_fi/helpers/prepositional_phrase.h).
    ("english/lookup/phrase_lookup.cpp", "Phrase", "LongestPhrase"),
    # A slot of the word-list table (the other Slot: one of an entry set).
    ("core/ustr.cpp", "Slot", "ListSlot"),
    # The working values of a hyphenated English word and of an unknown
    # Finnish word.
    ("english/lookup/hyphenated_work.h", "Work", "HyphenWork"),
    ("finnish/compounds/unknown_word_phases.h", "Work", "UnknownWordWork"),
    # A first-word verb row, and a name row that compares and answers (the
    # other Row: a pair of texts in fi_en/link10).
    ("finnish/analyser/word_form_rules7_clitic_and_person_rules.cpp", "Row", "FirstWordVerbRow"),
    ("finnish/word_handlers/proper_name_main_list.cpp", "Row", "ComparedAnswerRow"),
    # Where the English of a hyphenated word's part, or of a prefix, goes.
    ("english/lookup/hyphenated.cpp", "Dress", "PartDress"),
    ("english/lookup/hyphenated_fallbacks.cpp", "Dress", "PrefixDress"),
    # The kept readings of the inflection stripper and the kept paradigms.
    ("english/lookup/strip_inflection.cpp", "Reuse", "LineReadingReuse"),
    ("wordforms/finnish/build_finnish_paradigm.cpp", "Reuse", "BuiltParadigmReuse"),
    # A possession phrase before a participle (the other PossessionPerfect: a
    # possession phrase two words back, renamed above).
    ("en_fi/cascade/stage2_participles_plurals_and_purpose.cpp", "PossessionPerfect",
     "PossessionBeforeParticiple"),
    # An English object pronoun and its Finnish partitive (the other Pairs:
    # aliases of a pair of texts).
    ("driver/dispatcher/opening.cpp", "Pair", "PronounPartitive"),
    # A test row's state of the current word, beside the engine's WordState
    # (state/state.h) in the same test programs.
    ("tests/fi_en/word_state_case.h", "WordState", "WordStateCase"),
    # The Finnish partitive and nominative of a clause-ending object pronoun
    # (the other ObjectPronoun: an object pronoun after a verb, in stage 2).
    ("driver/dispatcher/opening.cpp", "ObjectPronoun", "ClauseEndPronoun"),
    # A form of "be" and the form of "have" after a pronoun (the other Row: a
    # rule row of the English-to-Finnish rules).
    ("fi_en/link10/link10_block_pronoun_rules.cpp", "Row", "BeHaveForm"),
]


def declares(text, name):
    """True when the text declares a type of this name."""
    return re.search(r"^\s*(?:(?:struct|class|enum(?:\s+class)?)\s+%s\b(?!\s*;)|using\s+%s\s*=)"
                     % (name, name), text, re.M) is not None


def includers(root, header):
    """The tracked files that include the header."""
    listed = subprocess.run(["git", "ls-files", "*.h", "*.cpp", "*.inc"], cwd=root,
                            capture_output=True, text=True, check=True).stdout.split()
    line = re.compile(r'^\s*#\s*include\s+"%s"' % re.escape(header), re.M)
    return [rel for rel in listed if line.search((root / rel).read_text(encoding="utf-8"))]


def rename(root, rel, old, new, dry):
    """Renames in one file, then lays out again only the lines it changed
    (a longer name can push a table or a call past the line length)."""
    path = root / rel
    lines = path.read_text(encoding="utf-8").split("\n")
    word = re.compile(r"\b%s\b" % old)
    changed, n = [], 0
    for number, line in enumerate(lines, 1):
        lines[number - 1], k = word.subn(new, line)
        if k:
            changed.append(number)
            n += k
    if not n:
        return
    print("%s: %s -> %s, %d places" % (rel, old, new, n))
    if dry:
        return
    path.write_text("\n".join(lines), encoding="utf-8")
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i"] + ["--lines=%d:%d" % (k, k) for k in changed]
                       + [str(path)], check=True)
    else:
        print("  clang-format not found: %s left as renamed, not laid out again" % rel)


ENGINE = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
          "driver"]
DEFINITION = re.compile(
    r"^[ \t]*(?:template\s*<[^;{}]*?>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+"
    r"(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\s*(?:final\s*)?(?=[:{\n]|$)", re.M)
ALIAS = re.compile(r"^[ \t]*using\s+([A-Za-z_]\w*)\s*=\s*([^;]+);", re.M)


def shared_type_names(root):
    """Each name that two engine types share, with the places of its types."""
    types = {}
    for folder in ENGINE:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp", ".inc") or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            text = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
            for m in DEFINITION.finditer(text):
                place = "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)
                types.setdefault(m.group(1), {})[place] = [place]
            for m in ALIAS.finditer(text):
                place = "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)
                # One type however it is qualified: "analyser::Guard" is "Guard".
                target = re.sub(r"\s+", "", re.sub(r"\b(?!std\b)\w+::", "", m.group(2)))
                types.setdefault(m.group(1), {}).setdefault("= " + target, []).append(place)
    return {name: found for name, found in sorted(types.items()) if len(found) > 1}


def main(argv):
    if "--check" in argv:
        rest = [a for a in argv[1:] if not a.startswith("--")]
        shared = shared_type_names(pathlib.Path(rest[0] if rest else "."))
        for name, found in shared.items():
            print("%s: %s" % (name, "; ".join(", ".join(places) for places in found.values())))
        print("%d names shared by two engine types" % len(shared))
        return 1 if shared else 0
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    for rel, old, new in RENAMES:
        path = root / rel
        if not path.exists():
            print("missing: %s" % rel)
            continue
        if not declares(path.read_text(encoding="utf-8"), old):
            print("left as it is: %s (no type %s)" % (rel, old))
            continue
        users = includers(root, rel) if rel.endswith(".h") else []
        for user in users:
            if declares((root / user).read_text(encoding="utf-8"), old):
                print("not renamed: %s declares a %s of its own" % (user, old))
            else:
                rename(root, user, old, new, dry)
        rename(root, rel, old, new, dry)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
