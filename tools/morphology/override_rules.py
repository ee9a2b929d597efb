"""The paradigm generator's noun override rules, in the order they run.

One entry per rule: (number, test, action, cut, flags).

- test: ("end", key) the word ends in key (with case); ("end", (k1, k2))
  either key; ("exact", word) the whole word with its case; ("lower", word)
  the word lower-cased.
- action: {slot: ending} for a fixed action, or one of the special actions
  ("first_a",) every slot's first "ä" becomes "a"; ("mpi",) slots 5, 6, 9
  derived from slot 1; ("harmony",) 7/4 "sta"/"sia" or "stä"/"siä" by the
  back vowels of the word; ("dan",) slot 5's next-to-last letter becomes "d"
  when slot 1 ends in "dan"; ("repair", look_back) the last vowel of slots 4
  and 7 repaired from the letters before the word's last 5 (look_back 3) or
  last 3 (look_back 4) letters.
- cut: the cut count the rule itself sets (None when it sets none).  The
  cut its endings are written for is derived by derive_rule_cuts.py.
- flags: "not_found" the rule fires only while no table key was found;
  "mark_found" the rule marks the word as handled.

Numbers are 100 * (part of the list) + row: 3xx opening run, 5xx and 6xx the
two ending runs, 7xx whole words and full paradigms, 8xx derived stems and
harmony, 9xx the last run with the harmony repairs.
"""


def _all(*e):
    return dict(zip(range(1, 10), e))


NOUN_RULES = [
    # ----- opening run
    (301, ("exact", "rae"), _all("raen", "rakeiden", "raet", "rakeita", "rae", "rakei", "raetta",
                                 "rakeen", "rakeisiin"), 3, "not_found mark_found"),
    (302, ("end", "muu"), _all("muun", "muiden", "muut", "muita", "muu", "mui", "muuta", "muuhun",
                               "muihin"), 3, "not_found mark_found"),
    (303, ("end", "leveä"), {1: "veän", 2: "veiden", 4: "veitä", 5: "veä", 6: "vei", 7: "veää",
                             8: "veään", 9: "veihin"}, 3, "mark_found"),
    # left out by derive_rule_cuts.py: gives -aviin where the table has -avoihin (haava,
    #   kaava, mittakaava); the table already inflects the -ava adjectives
    (304, ("end", "ava"), {9: "aviin"}, None, ""),
    (304, ("end", "ävä"), {9: "äviin"}, None, ""),
    (305, ("end", "lija"), {7: "lijaa"}, None, ""),
    # left out by derive_rule_cuts.py: "vereita" is wrong for veri (veriä) and the front-
    #   vowel words (manöövereitä); the table already has kaveri, toveri
    (306, ("end", "veri"), {4: "vereita"}, None, ""),
    (307, ("end", "paus"), {7: "pausta"}, None, ""),
    (308, ("end", "airas"), {1: "raan", 2: "raiden", 4: "raita", 5: "raa", 6: "rai", 7: "rasta",
                             8: "raaseen", 9: "raisiin"}, None, ""),
    (309, ("end", "apaus"), {5: "paukse", 6: "pauksi"}, None, ""),
    (310, ("lower", "nato"), {1: "aton", 8: "atoon"}, None, ""),
    (311, ("end", "ausi"), {5: "aude", 6: "aute"}, None, ""),
    (312, ("end", "minta"), {5: "inna"}, None, ""),
    (313, ("lower", "kaksi"), {9: "ahdi"}, None, ""),
    (314, ("lower", "viisi"), {2: "iiteen", 5: "iide", 6: "iitei"}, None, ""),
    (315, ("lower", "veli"), {5: "velje", 6: "veljie"}, None, ""),
    (316, ("end", "auste"), {4: "usteita"}, None, ""),
    (317, ("end", "akka"), {2: "akkojen", 4: "akkoja"}, None, ""),
    (318, ("end", "rtaus"), {1: "tauden", 2: "tauksien", 7: "tautta", 8: "tauteen"}, None, ""),
    (319, ("end", "rjous"), {1: "jouksen"}, None, ""),
    (320, ("end", "mutka"), {2: "tkien", 4: "tkia", 9: "tkiin"}, None, ""),
    (321, ("end", "muovi"), {1: "uovin", 2: "uovien", 4: "uoveja", 7: "uovia", 8: "uoviin",
                             9: "uoveihin"}, None, ""),
    (322, ("end", "hiili"), {1: "iilen", 2: "iilien", 4: "iilia", 7: "iilta", 8: "iileen",
                             9: "iiliin"}, None, ""),
    (323, ("end", "kansleri"), ("first_a",), None, ""),
    (324, ("end", "uaari"), {1: "aarin", 2: "aarien", 4: "aareja", 7: "aaria", 8: "aariin",
                             9: "aareihin"}, None, ""),
    (325, ("lower", "isi"), {1: "isin", 2: "isien", 4: "iseja", 7: "isia", 8: "isiin",
                             9: "iseihin"}, None, ""),
    (326, ("lower", "muutama"), {1: "taman", 2: "tamien", 4: "tamia", 5: "tama", 6: "tami",
                                 7: "tamia", 8: "tamaan", 9: "tamiin"}, None, ""),
    (327, ("end", "ppula"), {2: "puloiden", 4: "puloita", 9: "puloihin"}, None, ""),
    (328, ("end", "yrkkä"), {1: "kän", 2: "kkien", 4: "kkiä", 9: "kkiin"}, None, ""),
    (329, ("end", "irtaus"), {1: "tauksen", 2: "tausten", 7: "tausta", 8: "taukseen"}, None, ""),
    (330, ("end", "apaus"), {1: "pauksen", 2: "pausten", 8: "paukseen", 9: "pauksiin"}, None, ""),
    (331, ("end", "kkaus"), {1: "kauksen", 2: "kausten", 3: "kaukset", 7: "kausta",
                             8: "kaukseen"}, None, ""),
    (332, ("end", "olari"), {4: "areja", 7: "aria"}, None, ""),
    (333, ("end", "aketti"), {4: "etteja", 7: "ettia"}, None, ""),
    (334, ("end", "urssi"), {4: "rsseja", 7: "rssia"}, None, ""),
    (335, ("end", "selkä"), {6: "löi"}, None, ""),
    (336, ("end", "otelli"), {4: "elleja", 7: "ellia"}, None, ""),
    (337, ("end", "teys"), {4: "teyksiä", 5: "teykse", 7: "teyttä"}, None, ""),
    (338, ("end", "otinen"), {4: "sia", 7: "sta"}, None, ""),
    (339, ("exact", "konferenssi"), {4: "seja", 7: "sia"}, None, ""),
    (340, ("exact", "ministeri"), {4: "tereitä"}, None, ""),
    (341, ("end", "akkaus"), {1: "kauden", 2: "kauksien", 7: "kautta", 8: "kauteen"}, None, ""),
    (342, ("end", "projekti"), {4: "ekteja", 7: "ektia"}, None, ""),
    # ----- first ending run
    (501, ("end", "ukki"), {7: "kkia", 4: "kkeja"}, None, ""),
    (502, ("end", "ankki"), {7: "nkkia", 4: "nkkeja"}, None, ""),
    (503, ("end", "inikka"), {2: "ikoiden", 4: "ikoita"}, None, ""),
    (504, ("end", "raaja"), {2: "aajojen", 4: "aajoja", 9: "aajoihin"}, None, ""),
    (505, ("end", "taito"), {6: "aidoi"}, None, ""),
    (506, ("end", "tava"), {9: "taviin"}, None, ""),
    (50602, ("end", "tävä"), {9: "täviin"}, None, ""),
    (507, ("end", "lusta"), {7: "ustaa", 2: "ustoiden", 4: "ustoita", 9: "ustoihin"}, None, ""),
    (508, ("end", "munta"), {2: "untojen", 4: "untoja", 9: "untoihin"}, None, ""),
    (509, ("end", "mpäri"), {1: "ärin", 7: "äriä", 8: "äriin", 4: "ärejä", 9: "äreihin"}, None, ""),
    (510, ("end", "kkene"), {1: "enteen"}, None, ""),
    # left out by derive_rule_cuts.py: -ston words are names and loans (charleston), which
    #   take -stonin; alaston alone would gain
    (511, ("end", "ston"), {1: "toman", 2: "tomien", 4: "tomia", 8: "tomaan", 9: "tomiin",
                            7: "tonta"}, None, ""),
    (512, ("end", "lava"), {2: "avien", 4: "avia", 9: "aviin"}, None, ""),
    (513, ("end", "neva"), {2: "evien", 4: "evia", 9: "eviin"}, None, ""),
    (514, ("end", "tuva"), {2: "uvien", 4: "uvia", 9: "uviin"}, None, ""),
    (515, ("end", "valta"), {6: "alloi"}, None, ""),
    (516, ("end", "junta"), {2: "untojen", 4: "untoja", 9: "untoihin"}, None, ""),
    # the slot 7 "elimeja" of this rule is no partitive singular: left out
    (517, ("end", "uhelin"), {4: "elimia"}, None, ""),
    (518, ("end", "anija"), {2: "nijoiden", 8: "nijaan", 9: "nijoihin"}, None, ""),
    (519, ("end", "alue"), {6: "aluei"}, None, ""),
    (520, ("end", "eeraus"), {1: "rauksen", 2: "rausten", 7: "rausta", 8: "raukseen"}, None, ""),
    (521, ("end", "iivaus"), {1: "ivauksen", 2: "ivausten", 7: "ivausta", 8: "ivaukseen"}, None, ""),
    (522, ("end", "ytön"), {1: "tömän", 2: "tömien", 7: "töntä", 8: "tömään", 9: "tömiin",
                            4: "tömiä"}, None, ""),
    # left out by derive_rule_cuts.py: the weak grade is wrong for lakka itself (lakkojen);
    #   the table already gives telakoiden
    (523, ("end", "lakka"), {2: "akoiden", 4: "akoita"}, None, ""),
    (524, ("end", "otesti"), {7: "testia", 4: "testeja"}, None, ""),
    (525, ("end", "anssi"), {7: "nssia", 4: "nsseja"}, None, ""),
    (526, ("end", "kydi"), {2: "kydien"}, None, ""),
    # left out by derive_rule_cuts.py: the weak grade is wrong for rakka itself (rakkojen);
    #   the table already gives piirakoiden
    (527, ("end", "rakka"), {2: "akoiden", 4: "akoita"}, None, ""),
    (528, ("end", "atteri"), {7: "eria", 4: "ereita"}, None, ""),
    (529, ("end", "ruste"), {4: "usteita", 9: "usteisiin"}, None, ""),
    (530, ("end", "ipale"), {9: "paleisiin"}, None, ""),
    (531, ("end", "kintä"), {2: "ntöjen", 4: "ntöjä", 9: "ntöihin"}, None, ""),
    (532, ("end", "voima"), {7: "oimaa"}, None, ""),
    (533, ("end", "kinta"), {9: "intoihin"}, None, ""),
    (534, ("end", "atinta"), {1: "intan"}, None, ""),
    (535, ("end", "urkka"), {7: "rkkaa"}, None, ""),
    (536, ("end", "oksa"), {7: "ksaa"}, None, ""),
    (537, ("end", "luomi"), {7: "uonta"}, None, ""),
    (538, ("end", "pakkaus"), {1: "kauksen", 2: "kausten", 7: "kausta", 8: "kaukseen"}, None, ""),
    (539, ("end", "umppa"), {2: "ppien", 4: "ppia", 9: "ppiin"}, None, ""),
    (540, ("end", "yllis"), {2: "llisten"}, None, ""),
    (541, ("end", "kuori"), {2: "uorten"}, None, ""),
    (542, ("end", "lvaus"), {9: "vauksiin"}, None, ""),
    (543, ("end", "allis"), {2: "llisten", 4: "lliita"}, None, ""),
    (544, ("end", "aperi"), {7: "peria", 4: "pereja"}, None, ""),
    (545, ("end", "aines"), {2: "inesten"}, None, ""),
    (546, ("end", "torvi"), {7: "orvea", 4: "orvia", 8: "orveen", 9: "orviin"}, None, ""),
    # ----- second ending run
    (601, ("end", "arava"), {9: "aviin"}, None, ""),
    (602, ("end", "ipuu"), {8: "ipuuhun", 9: "ipuihin"}, None, ""),
    (603, ("end", "unkki"), {4: "nkkeja", 7: "nkkia"}, None, ""),
    (604, ("end", "utinen"), {4: "sia", 7: "sta"}, None, ""),
    (605, ("end", "tuote"), {6: "ottei"}, None, ""),
    # left out by derive_rule_cuts.py: -aava participles take -aavien/-aavia (vastaava); the
    #   table already gives haavojen
    (606, ("end", "aava"), {2: "aavojen", 4: "aavoja"}, None, ""),
    (607, ("end", "raava"), {2: "aavien", 4: "aavia", 7: "aavaa", 6: "aavi"}, None, ""),
    (608, ("end", "orvaus"), {1: "vauksen", 2: "vausien", 4: "vauksia", 5: "vaukse", 6: "vauksi",
                              7: "vausta", 8: "vaukseen", 9: "vauksiin"}, None, ""),
    (609, ("end", "sänky"), {6: "ängyi"}, None, ""),
    (610, ("end", "saava"), {2: "aavien", 4: "aavia", 9: "aaviin"}, None, ""),
    (611, ("end", "aisin"), {1: "isimen", 2: "isimien", 4: "isimia", 8: "isimeen",
                             9: "isimiin"}, None, ""),
    (612, ("end", "auppa"), {9: "uppoihin"}, None, ""),
    (613, ("end", "ailma"), {2: "ilmoiden", 4: "ilmoita", 7: "ilmaa"}, None, ""),
    (614, ("end", "normi"), {1: "ormin", 7: "ormia", 8: "ormiin", 4: "ormeja", 9: "ormeihin"},
     None, ""),
    # left out by derive_rule_cuts.py: it spoils -iikka words the table gets right
    #   (elektroniikkojen, bioniikkoja) and mends none
    (615, ("end", "iikka"), {2: "ikoiden", 4: "ikoita"}, None, ""),
    (616, ("end", "arssi"), {4: "rsseja", 7: "rssia"}, None, ""),
    (617, ("end", ("miikka", "tiikka")), {2: "ikkojen", 4: "ikkoja"}, None, ""),
    # left out by derive_rule_cuts.py: "henkilöitä" is the plural partitive; the singular one
    #   is henkilöä, which the table gives
    (618, ("end", "kilö"), {7: "ilöitä"}, None, ""),
    (619, ("end", "overi"), {4: "vereja"}, None, ""),
    (620, ("end", "hkera"), {2: "erien", 4: "eria", 9: "eriin"}, None, ""),
    (621, ("end", "hnas"), {1: "naan", 8: "naaseen", 9: "naisiin", 4: "naita"}, None, ""),
    (622, ("end", "pyrä"), {2: "yröiden", 9: "yröihin", 4: "yröitä"}, None, ""),
    (623, ("end", "hnaus"), {1: "nauden", 2: "nauksien", 7: "nautta", 8: "nauteen",
                             9: "nauksiin"}, None, ""),
    # left out by derive_rule_cuts.py: the weak grade is wrong for pakka itself (pakkojen);
    #   the table already gives tupakoiden
    (624, ("end", "pakka"), {2: "akoiden", 4: "akoita"}, None, ""),
    (625, ("end", "artneri"), {7: "neria", 4: "nereita"}, None, ""),
    # left out by derive_rule_cuts.py: pila takes pilojen/piloja; the table already gives
    #   apiloiden, pappiloiden
    (626, ("end", "pila"), {2: "iloiden", 4: "iloita"}, None, ""),
    (627, ("end", "vesi"), {9: "esiin"}, None, ""),
    (628, ("end", "dunta"), {2: "untojen", 4: "untoja", 9: "untoihin"}, None, ""),
    (629, ("end", "ultti"), {4: "ltteja", 7: "lttia"}, None, ""),
    (630, ("end", "perhe"), {6: "erhei"}, None, ""),
    (631, ("end", "ppale"), {9: "paleisiin"}, None, ""),
    (632, ("end", "umala"), {2: "malien", 4: "malia", 9: "maliin"}, None, ""),
    (633, ("end", "kulta"), {7: "ultaa"}, None, ""),
    (634, ("end", "arjous"), {3: "joukset", 5: "joukse"}, None, ""),
    (635, ("end", "rveä"), {1: "rveän", 2: "rveiden", 4: "rveitä", 3: "rveä", 5: "rveä", 6: "rvei",
                            7: "rveää", 8: "rveään", 9: "rveihin"}, 4, ""),
    (636, ("end", "muori"), _all("uorin", "uorien", "uorit", "uoreja", "uori", "uorei", "uoria",
                                 "uoriin", "uoreihin"), None, ""),
    # left out by derive_rule_cuts.py: the -isa adjectives take -isien/-isia (hupaisa,
    #   kalaisa); only aisa itself gains
    (637, ("end", "aisa"), {2: "aisojen", 4: "aisoja", 9: "aisoihin"}, None, ""),
    (638, ("end", "leija"), {2: "eijojen", 4: "eijoja"}, None, ""),
    (639, ("end", "apseli"), {7: "selia", 4: "seleja"}, None, ""),
    # left out by derive_rule_cuts.py: the back-vowel words take -ita/-tta (kuiskeita,
    #   kuisketta), which the table gives
    (640, ("end", "uiske"), {4: "iskeitä", 7: "iskettä"}, None, ""),
    (641, ("end", "rata"), {1: "adan"}, None, ""),
    (642, ("end", "inta"), {6: "innoi"}, None, ""),
    # ----- whole words and full paradigms
    (701, ("lower", "palkka"), {6: "lkoi"}, None, ""),
    (702, ("lower", "viisi"), {7: "iitä"}, None, ""),
    (703, ("end", "kohta"), {7: "ohtaa"}, None, ""),
    (704, ("end", "ainen"), {1: "sen"}, None, ""),
    (70402, ("end", "äinen"), {1: "sen"}, None, ""),
    (705, ("end", "allinen"), {7: "sta"}, None, ""),
    (706, ("end", "pari"), {1: "parin", 2: "parien", 4: "pareja", 3: "parit", 5: "pari", 6: "parei",
                            7: "paria", 8: "pariin", 9: "pareihin"}, None, ""),
    (707, ("lower", "presidentti"), {7: "nttia"}, None, ""),
    (708, ("lower", "ääri"), {2: "äärten"}, None, ""),
    (709, ("lower", "vesi"), {9: "vesiin"}, None, ""),
    (710, ("lower", "sata"), {1: "adan", 5: "ada", 6: "adoi"}, None, ""),
    (711, ("lower", "laaja"), {4: "aajoja"}, None, ""),
    (712, ("lower", "suhde"), {4: "hteita", 7: "hdetta"}, None, ""),
    (713, ("lower", "rae"), {4: "rakeita"}, None, ""),
    (714, ("end", "mäinen"), {1: "sen"}, None, ""),
    (715, ("end", "asukas"), {6: "kkai"}, None, ""),
    (716, ("end", "neet"), {5: "nee", 6: "nei"}, None, ""),
    (717, ("end", "unto"), {6: "nnoi"}, None, ""),
    (718, ("end", "poika"), {6: "oji"}, None, ""),
    (719, ("end", "love"), {1: "oven", 2: "ovien"}, None, ""),
    (720, ("end", "ainti"), {7: "intia", 4: "inteja"}, None, ""),
    (721, ("end", "utti"), {7: "ttia", 4: "tteja"}, None, ""),
    (722, ("end", "ointi"), {7: "intia", 4: "inteja"}, None, ""),
    (723, ("end", "urismi"), {7: "ismia", 4: "ismeja"}, None, ""),
    (724, ("end", "koti"), {5: "kodi", 6: "koti"}, None, ""),
    (725, ("end", "huone"), {6: "onei"}, None, ""),
    (726, ("end", "toiminta"), {1: "innan"}, None, ""),
    (727, ("end", "kunta"), {6: "unni"}, None, ""),
    (728, ("lower", "vantaa"), {1: "taan"}, None, ""),
    (729, ("end", "nite"), {1: "itteen", 2: "itteiden", 4: "itettä", 5: "ittee", 6: "ittei",
                            7: "itteitä", 8: "itteeseen", 9: "itteisiin"}, None, ""),
    (730, ("lower", "monta"), _all("onen", "onein", "onet", "onia", "one", "oni", "onta", "oneen",
                                   "oniin"), None, ""),
    # left out by derive_rule_cuts.py: the stem of the local cases is weak (alango-ssa,
    #   lango-ssa), which the table gives
    (731, ("end", "lanko"), {5: "anko"}, None, ""),
    (732, ("lower", "luku"), {6: "luvui"}, None, ""),
    # ----- derived stems and harmony
    (801, ("end", "mpi"), ("mpi",), None, ""),
    (802, ("end", "aminen"), {7: "sta", 4: "sia"}, None, ""),
    (803, ("end", "ampere"), {4: "erea", 5: "eree", 6: "eree"}, None, ""),
    (804, ("end", "arkka"), {7: "rkkaa", 4: "rkkoja"}, None, ""),
    # left out by derive_rule_cuts.py: korea takes koreoiden/korei- (or koreain), not
    #   "korean"/"korea-"
    (805, ("end", "korea"), {2: "rean", 6: "rea"}, None, ""),
    (806, ("end", "porras"), {1: "rtaan"}, None, ""),
    (807, ("end", "urkki"), {7: "rkkia", 4: "rkkeja"}, None, ""),
    # left out by derive_rule_cuts.py: the partitives keep the strong grade (prosenttia,
    #   prosentteja), which the table gives
    (808, ("end", "osentti"), {7: "ntia", 4: "nteja"}, None, ""),
    (809, ("end", "minen"), ("harmony",), None, ""),
    (810, ("end", "äminen"), {7: "stä", 4: "siä"}, None, ""),
    (811, ("exact", "henkilö"), {4: "ilöitä"}, None, ""),
    # left out by derive_rule_cuts.py: "pistettä" is the singular partitive; the plural one
    #   is pisteitä, which the table gives
    (812, ("exact", "piste"), {4: "istettä"}, None, ""),
    (813, ("exact", "meri"), {4: "meriä", 7: "mertä"}, None, ""),
    (814, ("end", "rampi"), {1: "amman", 3: "ammat"}, None, ""),
    (815, ("end", "mutteri"), {7: "eria", 4: "ereita"}, None, ""),
    (816, ("end", "kevät"), {5: "eväi", 6: "eväi"}, None, ""),
    (817, ("end", "ämättä"), {1: "ttämän", 2: "ttämien", 5: "ttämä", 6: "ttämi", 8: "ttämään",
                              9: "ttämiin"}, None, ""),
    (81702, ("end", "amatta"), {1: "ttaman", 2: "ttamien", 5: "ttama", 6: "ttami", 8: "ttamaan",
                              9: "ttamiin"}, None, ""),
    # left out by derive_rule_cuts.py: the plural stem is vuosi- (vuosissa), which the table
    #   gives, not vuotei-
    (818, ("end", "vuosi"), {6: "uotei"}, None, ""),
    (819, ("end", "llinen"), ("harmony",), None, ""),
    # ----- last run and the harmony repairs
    (901, ("end", "onen"), {7: "sta", 4: "sia"}, None, ""),
    (902, ("end", "attinen"), {7: "sta", 4: "sia"}, None, ""),
    (903, ("end", "unki"), {7: "nkia", 4: "nkeja"}, None, ""),
    (904, ("end", "raide"), {6: "aitei"}, None, ""),
    (905, ("end", "rata"), ("dan",), None, ""),
    (906, ("end", "skas"), _all("kaan", "kaiden", "kas", "kaita", "kaa", "kai", "kaista", "kaaseen",
                                "kaasiin"), None, ""),
    (907, ("lower", "oma"), {1: "oman", 2: "omien", 5: "oma", 6: "omi", 8: "omaan", 9: "omiin"}, 3,
     ""),
    (908, ("lower", "suuri"), {4: "uuria"}, None, ""),
    (909, ("end", "kymmenen"), {3: "net", 4: "niä", 5: "ne", 6: "ne"}, None, ""),
    (910, ("end", "ystävä"), {9: "äviin"}, None, ""),
    (911, ("end", "suhde"), {7: "hdetta", 4: "hteita"}, None, ""),
    (912, ("end", "antti"), {7: "nttia"}, None, ""),
    (913, ("end", "binetti"), {4: "tteja", 7: "ttia"}, None, ""),
    (914, ("exact", "korut"), {1: "rujen", 2: "rujen"}, None, ""),
    (915, ("end", "osti"), {4: "steja", 7: "stia"}, None, ""),
    (916, ("end", "ulppa"), {6: "lpi"}, None, ""),
    (917, ("end", "luoto"), {6: "uodoi"}, None, ""),
    (918, ("end", "mpi"), {9: "mpiin"}, None, ""),
    (919, ("lower", "poliisi"), {7: "iisia", 4: "iiseja"}, None, ""),
    (920, ("lower", "lisä"), {7: "isää"}, None, ""),
    (921, ("lower", "vantaa"), {1: "taan", 5: "taa", 6: "taa"}, None, ""),
    (922, ("exact", "lisää"), {4: "isää", 7: "isää"}, None, ""),
    (923, ("end", "muoto"), {6: "uodoi"}, None, ""),
    (924, ("end", "antsi"), {4: "antseja", 7: "antsia"}, None, ""),
    (925, ("lower", "lahti"), {5: "ahde", 6: "ahti"}, None, ""),
    (926, ("end", "koti"), {5: "kodi", 6: "kodei"}, None, ""),
    (927, ("end", "patsas"), _all("saan", "saiden", "sat", "saita", "saa", "sai", "sasta", "saaseen",
                                  "saisiin"), None, ""),
    (928, ("end", "aeli"), {7: "elisia", 4: "eleja"}, None, ""),
    (929, ("end", "nnite"), {4: "nniteitä", 7: "nnitettä"}, None, ""),
    (930, ("end", "matta"), _all("attaman", "attamien", "attamat", "attamia", "attama", "attami",
                                 "attamaa", "attamaan", "attamiin"), 4, ""),
    (931, ("lower", "lupa"), {6: "luvi"}, None, ""),
    (932, ("lower", "katu"), {6: "adui"}, None, ""),
    (933, ("end", "aivas"), _all("ivaan", "ivaiden", "ivaat", "ivaita", "iva", "ivai", "ivasta",
                                 "ivaaseen", "ivaasiin"), 4, ""),
    (934, ("end", "mättä"), _all("ättämän", "ättämien", "ättämät", "ättämiä", "ättämä", "ättämi",
                                 "ättämää", "ättämään", "ättämiin"), 4, ""),
    (935, ("end", ("linen", "ginen")), ("repair", 3), None, ""),
    (936, ("end", ("nen", "mpi")), ("repair", 4), None, ""),
    (937, ("end", "päilty"), {1: "iltyjän", 2: "iltyjien", 3: "iltyjä", 4: "iltyjä", 5: "ilty",
                              6: "iltyjä", 7: "iltyjä"}, 4, ""),
    (938, ("end", "päin"), {5: "äime", 6: "äimi"}, 4, ""),
]
