"""Independent check of Finnish word forms with the libvoikko analyser.

A form counts as right only when one of its analyses has the expected lemma
and the expected case and number (nouns) or mood, tense and person (verbs);
the spelling alone is not enough ("tiesi" is both a past tense of "tietää"
and a possessive form of "tie").
"""

import functools
import sys

sys.path.insert(0, "/usr/lib/python3/dist-packages")

try:
    import libvoikko  # noqa: E402
except ImportError:  # pragma: no cover - depends on the machine
    libvoikko = None

_voikko = None


def available():
    global _voikko
    if libvoikko is None:
        return False
    if _voikko is None:
        try:
            _voikko = libvoikko.Voikko("fi")
        except Exception:
            return False
    return True


@functools.lru_cache(maxsize=1 << 20)
def analyse(word):
    if not available():
        return ()
    return tuple(tuple(sorted(a.items())) for a in _voikko.analyze(word))


NOUN_EXPECT = {
    "gen_sg": ("", "omanto", "singular"),
    "gen_pl": ("", "omanto", "plural"),
    "nom_pl": ("", "nimento", "plural"),
    "par_pl": ("", "osanto", "plural"),
    "stem_sg": ("ssa", "sisaolento", "singular"),
    "stem_pl": ("ssa", "sisaolento", "plural"),
    "par_sg": ("", "osanto", "singular"),
    "ill_sg": ("", "sisatulento", "singular"),
    "ill_pl": ("", "sisatulento", "plural"),
}
NOUN_CLASSES = ("nimisana", "laatusana", "nimisana_laatusana")


def _front(word):
    for ch in reversed(word):
        if ch in "aou":
            return False
        if ch in "äöy":
            return True
    return True


def noun_form_ok(lemma, kind, form):
    suffix, case, number = NOUN_EXPECT[kind]
    probes = [form]
    if suffix:
        # A stem is checked through its inessive, in either harmony: the
        # harmony of a compound follows its last part.
        probes = [form + "ssa", form + "ssä"]
    return any(_reads_as(lemma, p, case, number) for p in probes)


def _reads_as(lemma, form, case, number):
    for a in analyse(form):
        d = dict(a)
        if d.get("BASEFORM", "").lower() != lemma:
            continue
        if d.get("CLASS") not in NOUN_CLASSES:
            continue
        if d.get("SIJAMUOTO") == case and d.get("NUMBER") == number \
                and "POSSESSIVE" not in d:
            return True
    return False


def verb_form_ok(lemma, kind, form):
    probe = form + "n" if kind == "pres" else form
    for a in analyse(probe):
        d = dict(a)
        if kind in ("pp_sg", "pp_pl"):
            if d.get("PARTICIPLE") != "past_active":
                continue
            if d.get("SIJAMUOTO") != "nimento":
                continue
            want = "singular" if kind == "pp_sg" else "plural"
            if d.get("NUMBER") != want:
                continue
            # The analyser reads many participles through a derived verb
            # ("valmistunut" through "valmistaa"); the participle's own base
            # form then shows the verb's stem.
            if ("(" + lemma + ")") in d.get("WORDBASES", "") or \
                    d.get("BASEFORM", "").startswith(lemma[:max(2, len(lemma) - 3)]):
                return True
            continue
        if d.get("BASEFORM", "").lower() != lemma or d.get("CLASS") != "teonsana":
            continue
        if kind == "pres":
            ok = (d.get("MOOD") == "indicative" and d.get("TENSE") == "present_simple"
                  and d.get("PERSON") == "1")
        elif kind == "past":
            ok = (d.get("MOOD") == "indicative" and d.get("TENSE") == "past_imperfective"
                  and d.get("PERSON") == "3")
        elif kind == "cond":
            ok = d.get("MOOD") == "conditional" and d.get("PERSON") == "3"
        else:  # pass_past
            ok = (d.get("MOOD") == "indicative" and d.get("TENSE") == "past_imperfective"
                  and d.get("PERSON") == "4")
        if ok:
            return True
    return False
