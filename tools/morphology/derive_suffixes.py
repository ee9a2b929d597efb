#!/usr/bin/python3
"""Derive the noun and verb suffix-replacement tables.

  derive_suffixes.py [OUT_DIR]   (default: data/morphology of the repository)

The program's base-form finders take an inflected form, try the entries of
one table row whose ending matches the form's last n letters (n rising), and
look each replaced form up in the dictionary; the first hit wins.  For each
form type this tool collects (form, lemma) pairs from the confirmed
paradigms, proposes the entries that would turn a form into its lemma, and
keeps an entry only when the good it does (pairs resolved, frequent words
weighted more) clearly outweighs the harm (forms it would turn into another
dictionary word first).  Run after derive_tables.py (it reuses its caches).
"""

import collections
import os
import sys

import derive_tables
import finmorph
import forms as formsmod

# Form type -> (principal form it reads, shortest and longest ending tried).
NOUN_TYPES = {
    1: ("gen_sg", 2, 6), 2: ("gen_pl", 2, 9), 3: ("nom_pl", 2, 6),
    4: ("par_pl", 2, 7), 5: ("stem_sg", 1, 5), 6: ("stem_pl", 1, 6),
    7: ("par_sg", 1, 6), 8: ("ill_sg", 3, 8), 9: ("ill_pl", 3, 9),
}
VERB_TYPES = {
    1: ("pres", 1, 4), 2: ("past", 1, 5), 3: ("cond", 1, 9),
    4: ("pp_sg", 1, 7), 5: ("pp_pl", 1, 7), 6: ("pass_past", 1, 7),
}
BUILT_IN = {
    ("noun", 1): "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/ärjin#ärki",
    ("noun", 2): "/intä#innöi/sten#sa/ojen#a/min#mä/sin#nen/teiden#de/eiden#eä/si#nen/kein#kki/iden#a/sten#nen/isin#inen/tein#tti/piin#pi",
    ("noun", 3): "/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    ("noun", 4): "/liä#l/eja#i/ksiä#s/sia#nen/eniä#en/köjä#kö/koita#kko/teisia#te",
    ("noun", 5): "/gö#kö/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/öi#öinti/i#ki/ne#n/ni#ti/o#to/ääne#ääni/ubi#ub/pi#ppi/semm#nen/mis#minen/mma#mpi/mmä#mpi",
    ("noun", 6): "/oi#to/vi#pä/oi#ka/göi#kö/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kkä/lai#las/oi#po/poi#ppo/semm#nen/ehi#es/mmi#n/impa#empi/uvi#uva/avi#ava/ävi#ävä/oisi#oinen/mmi#mpi/köi#kkä/keide#e/koi#kka/goi#ka/koi#kka/anoi#ana",
    ("noun", 7): "/ita#s/tia#tti/aa#a/ää#ä/otta#o/öttä#ö/",
    ("noun", 8): "/yyn#y/teen#si/neen#nen/yöhön#yö/",
    ("noun", 9): "/teisiin#ne/oihin#a/",
    ("verb", 1): "/io#ikoa/ne#ä/pele#ella/taa#nata/o#koa/me#meä/se#sta/lpa#lvata/ene#entää/pää#vätä/tele#nellä",
    ("verb", 2): "/peli#ella/peli#ellä/pusi#vuta/udui#utua/iesi#iedä/teli#dellä/di#tää/ui#kua/di#teä/ki#kea/ni#ntää/eni#enna/dyi#tyä/eni#ennä/dutti#tua/tti#ttaa/tui#ta/epi#epiä/itui#ida/tasi#ata/teni#dentää/eni#entää",
    ("verb", 3): "/keaisi#eta/käisi#ätä/telisi#nellä/äisi#äädä/isi#ä/lisi#lla/paisi#vata",
    ("verb", 4): "/ennyt#entää/iennyt#ietää/inut#ata/tänyt#dä/oitunut#oida",
    ("verb", 5): "/visi#ydä",
    ("verb", 6): "/dettiin#taa",
}
MAX_ENTRIES = 300


def parse_entries(text):
    out = []
    for part in text.split("/"):
        if "#" in part:
            end, rep = part.split("#", 1)
            out.append((end, rep))
    return out


def walk(form, entries_by_end, lo, hi, dictionary):
    """The lemma the finder's table walk reaches for a form, or None."""
    for n in range(lo, min(hi, len(form)) + 1):
        for rep in entries_by_end.get(form[-n:], ()):
            cand = form[:-n] + rep
            if cand in dictionary:
                return cand
    return None


def choose(pairs, weight, dictionary, built_in, lo, hi):
    """pairs: list of (form, lemma).  Returns the chosen entries."""
    good = collections.Counter()
    for form, lemma in pairs:
        if form in dictionary:
            continue  # found before any table walk
        for n in range(lo, min(hi, len(form) - 1) + 1):
            head = form[:-n]
            if lemma.startswith(head):
                good[(form[-n:], lemma[len(head):])] += weight[lemma]
    forms_by_suffix = collections.defaultdict(list)
    for form, lemma in pairs:
        for n in range(lo, min(hi, len(form)) + 1):
            forms_by_suffix[form[-n:]].append((form, lemma))
    scored = []
    for (end, rep), g in good.items():
        if "/" in end + rep or "#" in end + rep or g < 3:
            continue
        harm = 0
        for form, lemma in forms_by_suffix[end]:
            cand = form[:-len(end)] + rep
            if cand != lemma and cand in dictionary:
                harm += weight[lemma]
        if g > 3 * harm:
            scored.append((g - 3 * harm, end, rep))
    scored.sort(reverse=True)
    chosen = [(end, rep) for _, end, rep in scored[:MAX_ENTRIES]]
    # Drop entries whose place in the walk makes them do more harm than
    # good once the others are there (measured by the walk itself).
    table = built_in + chosen
    base = evaluate(pairs, weight, dictionary, table, lo, hi)
    kept = list(chosen)
    for e in sorted(chosen, key=lambda x: len(x[0])):
        trial = [x for x in kept if x != e]
        r = evaluate(pairs, weight, dictionary, built_in + trial, lo, hi)
        if r[0] - 3 * r[1] >= base[0] - 3 * base[1]:
            kept, base = trial, r
    return kept


def evaluate(pairs, weight, dictionary, table, lo, hi):
    by_end = collections.defaultdict(list)
    for end, rep in table:
        by_end[end].append(rep)
    right = wrong = 0
    for form, lemma in pairs:
        if form in dictionary:
            continue
        got = walk(form, by_end, lo, hi, dictionary)
        if got == lemma:
            right += weight[lemma]
        elif got is not None:
            wrong += weight[lemma]
    return right, wrong


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        derive_tables.REPO, "data", "morphology")
    nouns, verbs = formsmod.load_lemmas()
    report = []
    for kind, types, vocab, first_section, limit in (
            ("noun", NOUN_TYPES, nouns, 9, 5000), ("verb", VERB_TYPES, verbs, 19, 1000)):
        freq = set(formsmod.load_frequent(kind, limit))
        words = sorted(set(vocab) | freq)
        allf = formsmod.confirmed_forms(kind, words, vocab, kind + "s")
        dictionary = set(vocab) | freq
        weight = {w: 1 + (derive_tables.FREQUENT_WEIGHT if w in freq else 0) for w in words}
        last = 10 if kind == "noun" else 6
        for t in range(1, last + 1):
            section = first_section + t - 1
            if t not in types:
                derive_tables.write_section(out_dir, section, "%s suffix table %d" % (kind, t),
                                            ["/", "***end"], tool="derive_suffixes.py")
                continue
            form_name, lo, hi = types[t]
            pairs = [(f[form_name], w) for w, f in allf.items()
                     if form_name in f and f[form_name] != w]
            built_in = parse_entries(BUILT_IN.get((kind, t), ""))
            chosen = choose(pairs, weight, dictionary, built_in, lo, hi)
            before = evaluate(pairs, weight, dictionary, built_in, lo, hi)
            after = evaluate(pairs, weight, dictionary, built_in + chosen, lo, hi)
            lines = ["/" + e + "#" + r for e, r in chosen]
            # A lone "/" closes the last replacement (the built-in entries
            # in front of the row and the marker after it are not closed).
            derive_tables.write_section(out_dir, section, "%s suffix table %d" % (kind, t),
                                        lines + ["/", "***end"], tool="derive_suffixes.py")
            report.append("%s table %d: %d entries; weighted right/wrong %d/%d -> %d/%d"
                          % (kind, t, len(chosen), before[0], before[1], after[0], after[1]))
    print("\n".join(report))


if __name__ == "__main__":
    main()
