#!/usr/bin/python3
"""Extract the inputs of the table derivation into plain lists.

  extract_inputs.py JOUKAHAINEN_XML ZXCVBN_FI_SRC_DIR OUT_DIR

JOUKAHAINEN_XML is vocabulary/joukahainen.xml of the Debian source package
voikko-fi (GPL-2+); ZXCVBN_FI_SRC_DIR is the src/ folder of the npm package
@zxcvbn-ts/language-fi (MIT), whose commonWords.json and wikipedia.json are
Finnish word forms ranked by frequency.  Writes:

  lemmas.tsv    word, part of speech (noun, adjective, verb), inflection class
  frequent.tsv  rank, lemma, part of speech: lemmas ranked by the summed
                1/rank weight of their forms in both frequency lists (forms
                read by libvoikko; a form with several lemmas shares its
                weight between them)
"""

import collections
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

import voikko_check

WORD = re.compile(r"^[a-zåäöéü]+$")
POS = {"noun": "noun", "adjective": "adjective", "nadj": "adjective",
       "verb": "verb"}
VOIKKO_POS = {"nimisana": "noun", "laatusana": "adjective",
              "nimisana_laatusana": "adjective", "teonsana": "verb"}


def main():
    xml_path, zx_dir, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    lemmas = {}
    for w in ET.parse(xml_path).getroot():
        classes = [x.text for x in w.iter("wclass")]
        infl = [x.text for x in w.iter("infclass")]
        forms = [x.text for x in w.iter("form")]
        pos = [POS[c] for c in classes if c in POS]
        if not pos or not infl or not forms:
            continue
        word = forms[0].replace("=", "")
        if not WORD.match(word):
            continue
        for p in pos[:1]:
            lemmas.setdefault((word, p), infl[0])
    with open(os.path.join(out_dir, "lemmas.tsv"), "w", encoding="utf-8") as f:
        for (word, p), cls in sorted(lemmas.items()):
            f.write(f"{word}\t{p}\t{cls}\n")

    score = collections.Counter()
    for name in ("commonWords.json", "wikipedia.json"):
        with open(os.path.join(zx_dir, name), encoding="utf-8") as f:
            ranked = json.load(f)
        for rank, form in enumerate(ranked, 1):
            if not WORD.match(form):
                continue
            hits = set()
            for a in voikko_check.analyse(form):
                d = dict(a)
                p = VOIKKO_POS.get(d.get("CLASS"))
                if p and "PARTICIPLE" not in d:
                    hits.add((d["BASEFORM"].lower(), p))
            for h in hits:
                score[h] += 1.0 / rank / len(hits)
    with open(os.path.join(out_dir, "frequent.tsv"), "w", encoding="utf-8") as f:
        for i, ((lemma, p), _) in enumerate(score.most_common(), 1):
            if WORD.match(lemma):
                f.write(f"{i}\t{lemma}\t{p}\n")


if __name__ == "__main__":
    main()
