"""Finnish inflection by candidate generation and independent checking.

For every base word this module proposes candidate forms (several where the
inflection class alone does not settle a stem change) and keeps only the
candidates that the libvoikko analyser reads as that very lemma in that very
case and number (or person, tense and mood for verbs).  The generator can
therefore be generous: a wrong candidate is never accepted, and a word whose
forms cannot all be confirmed is left out of the tables.
"""

import itertools

VOWELS = "aeiouyäö"
BACK = "aou"
FRONT = "äöy"

NOUN_FORMS = ["gen_sg", "gen_pl", "nom_pl", "par_pl", "stem_sg", "stem_pl",
              "par_sg", "ill_sg", "ill_pl"]
VERB_FORMS = ["pres", "past", "cond", "pp_sg", "pp_pl", "pass_past"]


def is_back(word):
    """Vowel harmony of a word: decided by its last harmonic vowel."""
    for ch in reversed(word):
        if ch in BACK:
            return True
        if ch in FRONT:
            return False
    return False


def harmonise(ending, back):
    if back:
        return ending
    return ending.translate(str.maketrans("aou", "äöy"))


# Consonant gradation, strong grade to weak grade, applied to the consonant
# cluster just before the last vowel group of a stem.
WEAKEN = [
    ("kk", ["k"]), ("pp", ["p"]), ("tt", ["t"]), ("nk", ["ng"]),
    ("mp", ["mm"]), ("lt", ["ll"]), ("nt", ["nn"]), ("rt", ["rr"]),
    ("ht", ["hd"]), ("lk", ["lj", "l"]), ("rk", ["rj", "r"]), ("hk", ["h"]),
    ("lp", ["lv"]), ("rp", ["rv"]), ("sk", []), ("st", []), ("tk", []),
    ("sp", []), ("k", ["", "'", "v", "j"]), ("p", ["v"]), ("t", ["d"]),
]
STRENGTHEN = [
    ("ng", ["nk"]), ("mm", ["mp"]), ("ll", ["lt"]), ("nn", ["nt"]),
    ("rr", ["rt"]), ("hd", ["ht"]), ("lj", ["lk"]), ("rj", ["rk"]),
    ("lv", ["lp"]), ("rv", ["rp"]), ("'", ["k"]), ("k", ["kk"]),
    ("p", ["pp"]), ("t", ["tt"]), ("v", ["p", "k"]), ("d", ["t"]),
    ("j", ["k"]), ("l", ["lk"]), ("r", ["rk"]), ("h", ["hk"]),
]


def _site(stem):
    """Index range (start, end) of the consonant cluster before the last
    vowel group of the stem, or None."""
    i = len(stem)
    while i > 0 and stem[i - 1] not in VOWELS:
        i -= 1
    while i > 0 and stem[i - 1] in VOWELS:
        i -= 1
    end = i
    while i > 0 and stem[i - 1] not in VOWELS:
        i -= 1
    if end == 0:
        return None
    return i, end


def _grade(stem, table, insert_k):
    out = [stem]
    site = _site(stem)
    if site is not None:
        start, end = site
        cluster = stem[start:end]
        for tail, repls in table:
            if cluster.endswith(tail) and tail:
                for r in repls:
                    out.append(stem[:end - len(tail)] + r + stem[end:])
                break
        if table is WEAKEN and cluster == "k" and start >= 2 \
                and stem[start - 1] in "iy" and stem[start - 2] in VOWELS:
            # "aika" -> "ajan", "poika" -> "pojan"
            out.append(stem[:start - 1] + "j" + stem[end:])
    if insert_k:
        # Strengthening of a vowel sequence ("aie" -> "aike", "ien" -> "iken").
        for i in range(1, len(stem)):
            if stem[i - 1] in VOWELS and stem[i] in VOWELS:
                out.append(stem[:i] + "k" + stem[i:])
    seen = []
    for s in out:
        if s not in seen:
            seen.append(s)
    return seen


def weak(stem, av):
    if av in ("av1", "av3", "av5"):
        return _grade(stem, WEAKEN, False)
    return [stem]


def strong(stem, av):
    if av in ("av2", "av4", "av6"):
        return _grade(stem, STRENGTHEN, av == "av6")
    return [stem]


def _cat(*parts):
    """All concatenations of the parts; a part is a string or a list."""
    lists = [[p] if isinstance(p, str) else p for p in parts]
    return ["".join(x) for x in itertools.product(*lists)]


def noun_candidates(lemma, infclass, back=None):
    """Candidate forms for the nine principal forms of a noun or adjective,
    in order of preference; back (when given) is the harmony of the word's
    last part."""
    base, _, av = infclass.partition("-")
    L = lemma
    b = is_back(L) if back is None else back
    H = lambda e: harmonise(e, b)
    W = weak(L, av)
    S = strong(L, av)
    v = L[-1]
    c = {f: [] for f in NOUN_FORMS}

    def add(form, *cands):
        for cs in cands:
            for x in ([cs] if isinstance(cs, str) else cs):
                if x not in c[form]:
                    c[form].append(x)

    def dropped(stems, n):
        return [s[:-n] if n else s for s in stems]

    if base in ("valo", "arvelu", "nalle", "video"):
        add("gen_sg", _cat(W, "n"))
        add("gen_pl", _cat(L, "jen"), _cat(W, "iden"), _cat(W, "itten"),
            _cat(L, "in"))
        add("nom_pl", _cat(W, "t"))
        add("par_pl", _cat(L, H("ja")), _cat(W, H("ita")))
        add("stem_sg", W)
        add("stem_pl", _cat(W, "i"))
        add("par_sg", _cat(L, H("a")))
        add("ill_sg", _cat(L, v + "n"))
        add("ill_pl", _cat(L, "ihin"), _cat(W, "ihin"))
    if base in ("autio",):
        add("gen_sg", L + "n")
        add("gen_pl", L + "iden", L + "itten")
        add("nom_pl", L + "t")
        add("par_pl", L + H("ita"))
        add("stem_sg", L)
        add("stem_pl", L + "i")
        add("par_sg", L + H("ta"))
        add("ill_sg", L + v + "n")
        add("ill_pl", L + "ihin")
    if base in ("risti", "paperi", "banaali", "edam", "kalsium", "parfait",
                "spray", "rosé", "bébé", "loppu"):
        X = L
        Wx = W
        if L[-1] not in VOWELS or base in ("rosé", "bébé", "parfait", "spray",
                                            "edam", "kalsium"):
            X = L + "i"
            Wx = weak(X, av)
            if L[-1] not in VOWELS:
                X = L + "i"
        core = [w[:-1] for w in Wx]
        add("gen_sg", _cat(Wx, "n"))
        add("gen_pl", X + "en", _cat(core, "eiden"), _cat(core, "eitten"))
        add("nom_pl", _cat(Wx, "t"))
        add("par_pl", X[:-1] + H("eja"), _cat(core, H("eita")))
        add("stem_sg", Wx)
        add("stem_pl", _cat(core, "ei"))
        add("par_sg", X + H("a"))
        add("ill_sg", X + "in", L + "hin", L + "h" + v + "n", L + "seen")
        add("ill_pl", X[:-1] + "eihin", _cat(core, "eihin"), L + "ihin")
    if base in ("lovi", "huuli", "niemi", "tuohi", "kiiski", "lumi",
                "tuomi", "meri", "veli", "pieni", "susi", "kansi", "veitsi",
                "lapsi", "suksi", "hapsi", "tosi", "siisti"):
        core = [w[:-1] for w in W]
        if base == "lapsi":
            # "lasten" is the genitive plural in use; "lapsien" is rare.
            add("gen_pl", L[:-3] + "sten")
        if base == "veli":
            # The stem takes a "j" before its endings: veljen, veljeä.
            j = L[:-1] + "j"
            add("gen_sg", j + "en")
            add("gen_pl", j + "ien")
            add("nom_pl", j + "et")
            add("par_pl", j + H("iä"))
            add("stem_sg", j + "e")
            add("stem_pl", j + "i")
            add("par_sg", j + H("eä"))
            add("ill_sg", j + "een")
            add("ill_pl", j + "iin")
        add("gen_sg", _cat(core, "en"), _cat(W, "n"))
        add("gen_pl", L + "en", L[:-1] + "ten", L[:-1] + "ien")
        add("nom_pl", _cat(core, "et"), _cat(W, "t"))
        add("par_pl", L + H("a"), L[:-1] + H("eja"))
        add("stem_sg", _cat(core, "e"), W)
        add("stem_pl", W, L, L[:-1] + "ei")
        add("par_sg", L[:-1] + H("ea"), L[:-1] + H("ta"), L + H("a"),
            L[:-2] + H("tta"), L[:-2] + H("ta"))
        if L.endswith("mi"):
            # "m" turns "n" before the "t" of the partitive: lunta, lientä.
            add("par_sg", L[:-2] + "n" + H("ta"))
        add("ill_sg", L[:-1] + "een", L + "in", L[:-2] + "teen")
        add("ill_pl", L + "in", L[:-1] + "eihin")
        if L.endswith("si"):
            d = [w[:-1] for w in weak(L[:-2] + "ti", "av1")]
            add("gen_sg", _cat(d, "en"), L[:-2] + "en", L[:-1] + "en")
            add("nom_pl", _cat(d, "et"), L[:-1] + "et")
            add("stem_sg", _cat(d, "e"), L[:-1] + "e")
            add("par_sg", L[:-2] + H("tta"), L[:-1] + H("ta"))
            add("ill_sg", L[:-2] + "teen", L[:-1] + "een")
            add("gen_pl", L[:-2] + "tten", L[:-2] + "sten")
    if base in ("kala", "koira", "asema", "apaja", "kulkija", "karahka",
                "matala", "pasuuna", "peruna", "poikkeava", "kantaja",
                "jumala", "nahka", "pitkä", "ruoka", "ylkä", "poika"):
        core = L[:-1]
        wcore = [w[:-1] for w in W]
        o = H("o")
        order = {
            "kala": ["o", "i"], "koira": ["i", "o"], "asema": ["i", "o"],
            "apaja": ["i", "o"], "kulkija": ["o", "i"], "karahka": ["o", "i"],
            "matala": ["i", "o"], "pasuuna": ["o", "i"], "peruna": ["o", "i"],
            "poikkeava": ["i", "o"], "kantaja": ["o", "i"],
        }.get(base, ["o", "i"])
        add("gen_sg", _cat(W, "n"))
        add("nom_pl", _cat(W, "t"))
        add("stem_sg", W)
        add("par_sg", L + H("a"))
        add("ill_sg", L + v + "n")
        for k in order:
            if k == "o":
                add("gen_pl", core + o + "jen", _cat(wcore, o + "iden"),
                    core + o + "iden", _cat(wcore, o + "itten"))
                add("par_pl", core + o + H("ja"), _cat(wcore, o + H("ita")),
                    core + o + H("ita"))
                add("stem_pl", _cat(wcore, o + "i"))
                add("ill_pl", core + o + "ihin", _cat(wcore, o + "ihin"))
            else:
                add("gen_pl", core + "ien", core + H("ain"))
                add("par_pl", core + H("ia"))
                add("stem_pl", _cat(wcore, "i"))
                add("ill_pl", core + "iin")
        if base == "poika":
            # "ik" grades to "j": poika -> pojan, talonpoika -> talonpojan.
            weak_stem = L[:-3] + "j" + L[-1]
            add("gen_sg", weak_stem + "n")
            add("nom_pl", weak_stem + "t")
            add("stem_sg", weak_stem)
            add("gen_pl", L[:-1] + "ien")
            add("par_pl", L[:-1] + H("ia"))
            add("stem_pl", L[:-3] + "ji")
            add("ill_pl", L[:-1] + "iin")
    if base in ("hame", "kamee", "askel", "nalle"):
        Sx = S if base in ("hame", "askel") else [L]
        if base == "askel":
            Sx = [s + "e" for s in strong(L, av)]
        add("gen_sg", _cat(Sx, "en"))
        add("gen_pl", _cat(Sx, "iden"), _cat(Sx, "itten"))
        add("nom_pl", _cat(Sx, "et"))
        add("par_pl", _cat(Sx, H("ita")))
        add("stem_sg", _cat(Sx, "e"))
        add("stem_pl", _cat(Sx, "i"))
        add("par_sg", L + H("tta"), L + H("ta"))
        add("ill_sg", _cat(Sx, "eseen"), _cat(Sx, "ehen"))
        add("ill_pl", _cat(Sx, "isiin"), _cat(Sx, "ihin"))
    if base in ("vapaa", "pii", "suo", "tie", "kamee"):
        if base in ("suo", "tie"):
            short = {"uo": "o", "yö": "ö", "ie": "e"}.get(L[-2:], L[-1])
            pl = L[:-2] + short + "i"
        else:
            pl = L[:-1] + "i" if L[-1] != "i" else L
        add("gen_sg", L + "n")
        add("gen_pl", pl + "den", pl + "tten")
        add("nom_pl", L + "t")
        add("par_pl", pl + H("ta"))
        add("stem_sg", L)
        add("stem_pl", pl)
        add("par_sg", L + H("ta"))
        add("ill_sg", L + "h" + v + "n", L + "seen", L + "hen")
        add("ill_pl", pl + "hin", pl + "siin")
    if base == "nainen":
        N = L[:-3]
        add("gen_sg", N + "sen")
        add("gen_pl", N + "sten", N + "sien")
        add("nom_pl", N + "set")
        add("par_pl", N + H("sia"))
        add("stem_sg", N + "se")
        add("stem_pl", N + "si")
        add("par_sg", N + H("sta"))
        add("ill_sg", N + "seen")
        add("ill_pl", N + "siin")
    if base == "vastaus":
        N = L[:-1]
        add("gen_sg", N + "ksen")
        add("gen_pl", L + "ten", N + "ksien")
        add("nom_pl", N + "kset")
        add("par_pl", N + H("ksia"))
        add("stem_sg", N + "kse")
        add("stem_pl", N + "ksi")
        add("par_sg", L + H("ta"))
        add("ill_sg", N + "kseen")
        add("ill_pl", N + "ksiin")
    if base == "kalleus":
        N = L[:-1]
        add("gen_sg", N + "den")
        add("gen_pl", N + "ksien")
        add("nom_pl", N + "det")
        add("par_pl", N + H("ksia"))
        add("stem_sg", N + "de")
        add("stem_pl", N + "ksi")
        add("par_sg", N + H("tta"))
        add("ill_sg", N + "teen")
        add("ill_pl", N + "ksiin")
    if base in ("vieras", "iäkäs", "koiras", "autuas", "laupias", "kevät",
                "valmis", "kaunis", "altis", "mies"):
        N = strong(L[:-1], av)
        vv = [n + n[-1] for n in N]
        if base in ("valmis", "kaunis", "altis"):
            N = [L[:-1] + "i"] + N
            vv = [n + "i" for n in [L[:-1]]] + vv
        add("gen_sg", _cat(vv, "n"), _cat(N, "n"))
        add("gen_pl", _cat(N, "iden"), _cat(N, "itten"), L + "ten")
        add("nom_pl", _cat(vv, "t"), _cat(N, "t"))
        add("par_pl", _cat(N, H("ita")))
        add("stem_sg", vv, N)
        add("stem_pl", _cat(N, "i"))
        add("par_sg", L + H("ta"))
        add("ill_sg", _cat(vv, "seen"), _cat(vv, "hen"))
        add("ill_pl", _cat(N, "isiin"), _cat(N, "ihin"))
        if base == "mies":
            add("gen_sg", L[:-1] + "hen")
            add("gen_pl", L + "ten", L[:-1] + "hien")
            add("nom_pl", L[:-1] + "het")
            add("par_pl", L[:-1] + H("hia"))
            add("stem_sg", L[:-1] + "he")
            add("stem_pl", L[:-1] + "hi")
            add("ill_sg", L[:-1] + "heen")
            add("ill_pl", L[:-1] + "hiin")
    if base in ("uistin", "sisin", "lämmin", "hapan", "vasen", "laidun",
                "ahven", "sisar", "onneton", "suurempi"):
        if base == "suurempi":
            N = L[:-3]
            add("gen_sg", N + H("mman"))
            add("gen_pl", N + "mpien", N + H("mpain"))
            add("nom_pl", N + H("mmat"))
            add("par_pl", N + H("mpia"))
            add("stem_sg", N + H("mma"))
            add("stem_pl", N + "mmi")
            add("par_sg", N + H("mpaa"))
            add("ill_sg", N + H("mpaan"))
            add("ill_pl", N + "mpiin")
        elif base in ("sisin",):
            N = L[:-1]
            add("gen_sg", N + H("mman"))
            add("gen_pl", N + "mpien", L + "ten")
            add("nom_pl", N + H("mmat"))
            add("par_pl", N + H("mpia"))
            add("stem_sg", N + H("mma"))
            add("stem_pl", N + "mmi")
            add("par_sg", L + H("ta"))
            add("ill_sg", N + H("mpaan"))
            add("ill_pl", N + "mpiin")
        elif base in ("onneton",):
            B = strong(L[:-1], av)
            add("gen_sg", _cat(B, H("man")))
            add("gen_pl", _cat(B, "mien"), L + "ten")
            add("nom_pl", _cat(B, H("mat")))
            add("par_pl", _cat(B, H("mia")))
            add("stem_sg", _cat(B, H("ma")))
            add("stem_pl", _cat(B, "mi"))
            add("par_sg", L + H("ta"))
            add("ill_sg", _cat(B, H("maan")))
            add("ill_pl", _cat(B, "miin"))
        else:
            B = strong(L[:-1], av)
            for e in ("m", "n"):
                add("gen_sg", _cat(B, e + "en"))
                add("gen_pl", _cat(B, e + "ien"), L + "ten")
                add("nom_pl", _cat(B, e + "et"))
                add("par_pl", _cat(B, e + H("ia")))
                add("stem_sg", _cat(B, e + "e"))
                add("stem_pl", _cat(B, e + "i"))
                add("par_sg", L + H("ta"))
                add("ill_sg", _cat(B, e + "een"))
                add("ill_pl", _cat(B, e + "iin"))
            Bs = strong(L, av)
            add("gen_sg", _cat(Bs, "en"))
            add("gen_pl", _cat(Bs, "ien"))
            add("nom_pl", _cat(Bs, "et"))
            add("par_pl", _cat(Bs, H("ia")))
            add("stem_sg", _cat(Bs, "e"))
            add("stem_pl", _cat(Bs, "i"))
            add("ill_sg", _cat(Bs, "een"))
            add("ill_pl", _cat(Bs, "iin"))
            add("gen_sg", _cat(Bs, "een"))
            add("nom_pl", _cat(Bs, "eet"))
            add("par_pl", _cat(Bs, H("eita")))
            add("stem_sg", _cat(Bs, "ee"))
            add("stem_pl", _cat(Bs, "ei"))
            add("ill_sg", _cat(Bs, "eeseen"))
            add("ill_pl", _cat(Bs, "eisiin"), _cat(Bs, "eihin"))
            add("gen_pl", _cat(Bs, "eiden"))
    if base in ("kuollut", "ohut", "kevät", "alkeet"):
        if base == "kuollut":
            N = L[:-2]
            add("gen_sg", N + "een")
            add("gen_pl", N + "eiden", N + "eitten")
            add("nom_pl", N + "eet")
            add("par_pl", N + H("eita"))
            add("stem_sg", N + "ee")
            add("stem_pl", N + "ei")
            add("par_sg", L + H("ta"))
            add("ill_sg", N + "eeseen")
            add("ill_pl", N + "eisiin", N + "eihin")
        else:
            N = L[:-1]
            add("gen_sg", N + "en", N + N[-1] + "n")
            add("gen_pl", N + "iden", N + "itten")
            add("nom_pl", N + "et", N + N[-1] + "t")
            add("par_pl", N + H("ita"))
            add("stem_sg", N + "e", N + N[-1])
            add("stem_pl", N + "i")
            add("par_sg", L + H("ta"))
            add("ill_sg", N + "een", N + N[-1] + "seen")
            add("ill_pl", N + "isiin", N + "ihin")
    return with_other_harmony(L, c)


def with_other_harmony(lemma, cands):
    """Adds, after each candidate list, the same candidates with the ending
    in the other harmony: a compound's harmony follows its last part, which
    the letters alone do not show ("kilometrejä", "tehopisteitä")."""
    flip = str.maketrans("aouäöy", "äöyaou")
    for name, lst in cands.items():
        extra = []
        for x in lst:
            n = 0
            while n < min(len(x), len(lemma)) and x[n] == lemma[n]:
                n += 1
            alt = x[:n] + x[n:].translate(flip)
            if alt not in lst and alt not in extra:
                extra.append(alt)
        lst.extend(extra)
    return cands


def verb_candidates(lemma, infclass, back=None):
    """Candidate forms of the six verb principal forms, in order of
    preference: present stem (first person singular less its "n"), past
    (third person singular), conditional (third person singular), past active
    participle singular and plural, past passive."""
    base, _, av = infclass.partition("-")
    L = lemma
    b = is_back(L) if back is None else back
    H = lambda e: harmonise(e, b)
    c = {f: [] for f in VERB_FORMS}

    def add(form, *cands):
        for cs in cands:
            for x in ([cs] if isinstance(cs, str) else cs):
                if x not in c[form]:
                    c[form].append(x)

    last2 = L[-2:]
    if len(L) < 3:
        return c
    if L[-1] in "aä" and L[-2] in VOWELS and not L.endswith(("da", "dä")) \
            or base in ("kaikaa",):
        # Vowel stems: sanoa, antaa, laskea, sallia, huutaa, kaivaa.
        B = L[:-1]
        Wb = weak(B, av) + strong(B, av)
        add("pres", Wb)
        if B[-1] in "aä":
            core = B[:-1]
            add("past", core + "i", core + H("oi"))
            if core.endswith("t"):
                add("past", core[:-1] + "si")
            add("cond", B + "isi")
            add("pass_past", _cat([w[:-1] for w in weak(B, av)], "ettiin"),
                B[:-1] + "ettiin")
        elif B[-1] == "e":
            add("past", B[:-1] + "i")
            add("cond", B[:-1] + "isi")
            add("pass_past", _cat(weak(B, av), "ttiin"))
            if L in ("tuntea", "lähteä"):
                add("past", L[:-3] + "si")
        elif B[-1] == "i":
            add("past", B)
            add("cond", B + "si")
            add("pass_past", _cat(weak(B, av), "ttiin"))
        else:
            add("past", B + "i")
            add("cond", B + "isi")
            add("pass_past", _cat(weak(B, av), "ttiin"), B + "ttiin")
        add("pp_sg", B + H("nut"))
        add("pp_pl", B + "neet")
        if base == "kaivaa" and av == "av5":  # alkaa
            add("pres", L[:-3] + "a")
            add("pass_past", L[:-3] + "ettiin")
    elif last2 in ("da", "dä") and L[-3] in VOWELS:
        B = L[:-2]
        short = {"uo": "o", "yö": "ö", "ie": "e"}.get(B[-2:])
        add("pres", B)
        if short:
            past = B[:-2] + short + "i"
        elif B[-1] == "i":
            past = B
        else:
            past = B[:-1] + "i"
        add("past", past, B[:-1] + "vi")
        add("cond", past + "si", B[:-1] + "visi")
        add("pp_sg", B + H("nut"))
        add("pp_pl", B + "neet")
        add("pass_past", B + "tiin")
    elif last2 in ("da", "dä") and L[-3] == "h":
        B = L[:-3]
        add("pres", B + "e")
        add("past", B + "ki")
        add("cond", B + "kisi")
        add("pp_sg", B + "h" + H("nut"))
        add("pp_pl", B + "hneet")
        add("pass_past", B + "htiin")
    elif L[-1] in "aä" and (L[-3:-1] in ("ll", "nn", "rr", "st")):
        # Consonant stems: tulla, mennä, purra, katsella, nuolaista, juosta.
        B = L[:-2]
        Sb = strong(B, av)
        pres = _cat(Sb, "e")
        if L.endswith(("sta", "stä")):
            pres = pres + [B[:-1] + "kse"]
        add("pres", pres)
        pst = [p[:-1] + "i" for p in pres]
        add("past", pst)
        add("cond", _cat(pst, "si"))
        if L.endswith(("sta", "stä")):
            add("pp_sg", B[:-1] + H("ssut"))
            add("pp_pl", B[:-1] + "sseet")
        else:
            add("pp_sg", B + L[-2] + H("ut"))
            add("pp_pl", B + L[-2] + "eet")
        add("pass_past", B + "tiin")
    elif last2 in ("ta", "tä") and L[-3] in VOWELS:
        B = L[:-2]
        Sb = strong(B, av)
        A = H("a")
        if B[-1] in "aä":
            add("pres", _cat(Sb, A))
            add("past", _cat(Sb, "si"))
            add("cond", _cat(Sb, "isi"))
        add("pres", _cat(Sb, A), _cat(Sb, "ne"), B + "tse")
        add("past", _cat(Sb, "si"), _cat(Sb, "ni"), B + "tsi")
        add("cond", _cat(Sb, A + "isi"), _cat(Sb, "nisi"), B + "tsisi",
            _cat(Sb, "isi"))
        add("pp_sg", B + "nn" + H("ut"))
        add("pp_pl", B + "nneet")
        add("pass_past", L[:-1] + "tiin")
    return with_other_harmony(L, c)
