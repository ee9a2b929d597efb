// Join rules 68 to 121: numbers written in groups, quotes, brackets and
// phrase joins. They run right after rules 1 to 67.
#include <algorithm>

#include "text/replacements.h"
#include "text/tokeniser.h"

namespace kelvor {
namespace {

constexpr const char* kProc = "TokeniseSentence";


// A group of three digits as written in "10 000" (it may still carry the
// trailing punctuation of the sentence: "000.").
bool IsThreeDigitGroup(std::u16string_view token) {
  if (token.size() < 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!IsDigit(token[i])) return false;
  }
  return token.size() == 3 || !IsDigit(token[3]);
}

// The first group of a number written in groups: one to three digits,
// optionally signed.
bool IsLeadingGroup(std::u16string_view token) {
  size_t i = (!token.empty() && (token[0] == u'-' || token[0] == u'+')) ? 1 : 0;
  const size_t digits = token.size() - i;
  if (digits < 1 || digits > 3) return false;
  for (; i < token.size(); ++i) {
    if (!IsDigit(token[i])) return false;
  }
  return true;
}

// Whether the current word is the next three-digit group of the number
// before it, separated by a plain blank. Two separate numbers ("5 10",
// "1990 2000") are never run together.
bool ContinuesNumber(const Tokeniser& t, int group_slot) {
  const int n = t.n;
  return n > 2 && IsThreeDigitGroup(t.T(n)) && t.TV(n - 1) == u" " &&
         (IsLeadingGroup(t.T(n - 2)) || group_slot == n - 2);
}

}  // namespace

void JoinNumbersQuotesAndPhrases(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  int& group_slot = t.NumberGroupSlot;
  auto join_group = [&] {
    t.Set(n - 2, t.T(n - 2) + t.T(n));
    t.Drop();
    group_slot = n;
  };

  static JoinGate auxiliaries;
  auxiliaries.Run(t, [&] {
    if (auto act68 = JoinOn(t, kProc, 68, u"be", [&] { return n > 2 && t.TV(n - 2) == u"will"; })) {
      t.Set(n - 2, u"will be");
      t.Drop();
    }
    if (auto act69 = JoinOn(t, kProc, 69, u"be", [&] { return n > 2 && t.TV(n - 2) == u"to"; })) {
      t.Set(n - 2, u"to be");
      t.Drop();
    }
    if (auto act70 = JoinOn(t, kProc, 70, u"on", [&] { return n > 2 && t.TV(n - 2) == u"focus"; }))
      t.Set(n, u"to");
  });
  if (auto act71 = JoinRule(t, kProc, 71, [&] { return ContinuesNumber(t, group_slot) && EndsInDigit(t.T(n)); })) join_group();
  if (auto act72 = JoinRule(t, kProc, 72, [&] { return EndsWith(t.TV(n), u"'ll"); })) t.Set(n, Left(t.T(n), Len(t.T(n)) - 3));
  static JoinGate negated_verbs;
  negated_verbs.Run(t, [&] {
    if (auto act73 = JoinOn(t, kProc, 73, u"longer", [&] { return n > 2 && t.TV(n - 2) == u"no"; })) {
      t.Set(n - 2, u"no longer");
      t.Drop();
    }
    if (auto act74 = JoinOn(t, kProc, 74, u"ja",
               [&] { return n > 2 && t.TV(n - 2) == u"hein\u00E4" && t.TV(n - 1) == u"- "; })) {
      t.Set(n - 2, u"hein\u00E4kuu");
    }
    if (auto act75 = JoinOn(t, kProc, 75, u"kimppuun", [&] { return p.KavivatPosition > 0; })) {
      t.JoinAt(p.KavivatPosition, u"k\u00E4viv\u00E4t kimppuun");
    }
    if (auto act76 = JoinOn(t, kProc, 76, u"ollut", [&] { return p.NegationPosition > 0; })) {
      t.JoinAt(p.NegationPosition, u"ei ollut");
    }
    if (auto act77 = JoinOn(t, kProc, 77, u"ollut", [&] { return p.OnPosition2 > 0; })) {
      t.JoinAt(p.OnPosition2, u"on ollut");
    }
    if (auto act78 = JoinOn(t, kProc, 78, u"voinut", [&] { return p.OlisiPosition > 0; })) {
      const int joined = p.OlisiPosition;
      t.JoinAt(p.OlisiPosition, u"olisi voinut");
      p.OlisiVoinutPosition = joined;
    }
    if (auto act79 = JoinOn(t, kProc, 79, u"p\u00E4\u00E4st\u00E4", [&] { return p.OlisiVoinutPosition > 0; })) {
      t.JoinAt(p.OlisiVoinutPosition, u"olisi voinut p\u00E4\u00E4st\u00E4");
    }
    if (auto act80 = JoinOn(t, kProc, 80, u"ole", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(n, u"ei ole");
      t.Set(s.JoinPosition2, u"ja");
      s.JoinPosition2 = 0;
    }
  });
  if (auto act81 = JoinRule(t, kProc, 81, [&] {
        return EndsWith(t.TV(n), u"00") && ContinuesNumber(t, group_slot) &&
               NumericValue(t.T(n - 2)) > 0;
      })) {
    join_group();
  }
  static JoinGate pronoun_contractions;
  pronoun_contractions.Run(t, [&] {
    if (auto act82 = JoinOn(t, kProc, 82, u"He's")) t.Set(n, u"He is");
    if (auto act83 = JoinOn(t, kProc, 83, u"he's")) t.Set(n, u"he is");
  });
  if (auto act84 = JoinRule(t, kProc, 84, [&] { return StartsWith(t.TV(n), u"\"") && n > 2; })) {
    const RuleScope acts90066(t.s);
    // Departs from writing the separator as a blank and the quote where it
    // held a tab (text pasted from a table): the tab stays in place of the
    // blank ('on<TAB>"iso"' lost the tab), every tab of a run of them.
    const bool tab = JoinRule(t, kProc, 90066, [&] { return Contains(t.T(n - 1), u"\t"); });
    const auto tabs = std::count(t.T(n - 1).begin(), t.T(n - 1).end(), u'\t');
    // Departs from writing the separator as a blank and the quote where the
    // user typed a comma before the quote: the comma stays ('"Kissa",
    // "koira" ja "hevonen" ovat eläimiä.' gave '"Cat" "dog and" "horse"',
    // now '"Cat", "dog" and "horse"').
    const bool comma = !tab && JoinRule(t, kProc, 90083, [&] { return t.TypedCommaSlot == n - 1; });
    t.Set(n - 1, tab ? std::u16string(static_cast<size_t>(tabs), u'\t') + u"\"" : comma ? u", \"" : u" \"");
    t.Set(n, Mid(t.T(n), 2));
  }
  static JoinGate verb_phrases;
  verb_phrases.Run(t, [&] {
    if (auto act85 = JoinOn(t, kProc, 85, u"l\u00E4hte\u00E4",
               [&] { return n > 4 && t.TV(n - 4) == u"ei kannata"; })) {
      t.Set(n - 4, t.T(n - 4) + u" l\u00E4hte\u00E4");
      t.Drop();
    }
    if (auto act86 = JoinOn(t, kProc, 86, u"about",
               [&] { return n > 2 && InWordList(u" lie lied lying ", t.T(n - 2)); })) {
      t.Set(n, u"from");
    }
    if (auto act87 = JoinOn(t, kProc, 87, u"liity", [&] { return p.NegationPosition > 0; })) {
      t.JoinAt(p.NegationPosition, u"ei liity");
    }
    if (auto act88 = JoinOn(t, kProc, 88, u"puheen", [&] { return p.PitiPosition > 0; })) {
      t.JoinAt(p.PitiPosition, u"piti puheen");
    }
    if (auto act89 = JoinOn(t, kProc, 89, u"puheen", [&] { return p.PitaaPosition > 0; })) {
      t.JoinAt(p.PitaaPosition, u"pit\u00E4\u00E4 puheen");
    }
    if (auto act90 = JoinOn(t, kProc, 90, u"nuku", [&] { return p.NegationPosition > 0; })) {
      t.Set(p.NegationPosition, u"");
      t.Set(n, u"ei nuku");
      p.NegationPosition = 0;
    }
  });
  if (auto act91 = JoinRule(t, kProc, 91, [&] {
        return BeginsWithCapital(t.T(n)) && n > 3 && t.TV(n - 4) == u"von" && t.TV(n - 2) == u"der";
      })) {
    t.Set(n - 4, u"Von der " + t.T(n));
    t.Drop();
    t.Drop();
  }
  static JoinGate verb_positions;
  verb_positions.Run(t, [&] {
    if (auto act92 = JoinOn(t, kProc, 92, u"vet\u00E4\u00E4")) p.VetaaPosition2 = n;
    if (auto act93 = JoinOn(t, kProc, 93, u"pit\u00E4\u00E4")) s.OllaPosition = n;
    if (auto act94 = JoinOn(t, kProc, 94, u"kaataa")) p.KaataaPosition = n;
    if (auto act95 = JoinOn(t, kProc, 95, u"vett\u00E4", [&] { return p.KaataaPosition > 0; })) {
      t.JoinAt(p.KaataaPosition, u"kaataa vett\u00E4");
    }
    if (auto act96 = JoinOn(t, kProc, 96, u"mukaan", [&] { return p.VetaaPosition2 > 0; })) {
      t.JoinAt(p.VetaaPosition2, u"vet\u00E4\u00E4 mukaan");
    }
    if (auto act97 = JoinOn(t, kProc, 97, u"olla", [&] { return s.OllaPosition > 0; })) {
      t.JoinAt(s.OllaPosition, u"pit\u00E4\u00E4 olla");
    }
    if (auto act98 = JoinOnLower(t, kProc, 98, u"mit\u00E4")) p.MitaPosition = n;
    if (auto act99 = JoinOnLower(t, kProc, 99, u"won't")) t.Set(n, u"will not");
    if (auto act100 = JoinOn(t, kProc, 100, u"k\u00E4y", [&] { return p.MitaPosition > 0; })) {
      t.JoinAt(p.MitaPosition, u"mit\u00E4 k\u00E4y");
    }
    if (auto act101 = JoinOn(t, kProc, 101, u"selvityksen",
               [&] { return n > 4 && t.TV(n - 4) == u"pyyt\u00E4\u00E4"; })) {
      t.Set(n, t.T(n - 2));
      t.Set(n - 2, u"selvityksen");
    }
  });
  // The arrow ("->", "-->", "=>") the sentence's last word is, the full stop
  // the cleaning supplied after it aside; empty where it is none.
  const auto arrow_at_end = [&]() -> std::u16string_view {
    std::u16string_view word = t.TV(n);
    if (t.s.FinalMarkSupplied && word.ends_with(u'.')) word.remove_suffix(1);
    const bool arrow = word.size() > 1 && word.back() == u'>' &&
                       (word.find_first_not_of(u'-') == word.size() - 1 ||
                        word.find_first_not_of(u'=') == word.size() - 1);
    // after a word or a number: a blank before it
    return t.LastSplitWord && arrow && TrimView(t.T(n - 1)).empty() ? word : std::u16string_view();
  };
  // Departs from rule 102 for an arrow typed as the sentence's last word after a word or a number ("->", "-->"): the separator before it takes it whole, so that it comes back as typed ("Lisätietoja sivulla 5 ->" gave "Supplement knowledge on page 5 >", "Hinta nousee -->" "The price rises ->"); so does "=>", which the rules read as a word ("It was good =>" gave "Se oli Hyvä =>").
  const RuleScope acts90092(t.s);
  const bool arrow = (StartsWith(t.TV(n), u"-") || StartsWith(t.TV(n), u"=")) && n > 2 &&
                     static_cast<bool>(JoinRule(t, kProc, 90092, [&] { return !arrow_at_end().empty(); }));
  if (arrow) {
    const std::u16string marks(arrow_at_end());
    t.Set(n - 1, u" " + marks);
    t.Set(n, t.T(n).substr(marks.size()));
  }
  if (auto act102 = !arrow ? JoinRule(t, kProc, 102, [&] { return StartsWith(t.TV(n), u"-") && n > 2; })
                           : RuleNotTried()) {
    t.Set(n, ReplaceAll(t.T(n), u"-", u""));
    t.SetLeadingSeparator(u'-');
  }
  static JoinGate prepositions;
  prepositions.Run(t, [&] {
    if (auto act103 = JoinOn(t, kProc, 103, u"for", [&] { return n > 2 && t.TV(n - 2) == u"support"; })) {
      t.Set(n, u"to");
    }
    if (auto act104 = JoinOn(t, kProc, 104, u"ja", [&] { return n > 2 && Right(t.T(n - 2), 1) == u"-"; })) {
      t.SetTrailingSeparator(u'-');
      t.Set(n - 2, Left(t.T(n - 2), Len(t.T(n - 2)) - 1));
    }
  });
  if (auto act105 = JoinRule(t, kProc, 105, [&] { return EndsWith(t.TV(n), u"\"") && n > 2; })) {
    t.Set(n + 1, u"\" ");
    t.QuoteSeparatorSlot = n + 1;
    t.Set(n, Left(t.T(n), Len(t.T(n)) - 1));
  }
  // Departs from rule 106, which deletes the sentence's opening quote: unless
  // the word closes the quote itself, the quote goes into the separator
  // before the first word, so that it is written ('"Tule."' gave 'Come.').
  if (auto act90050 = JoinRule(t, kProc, 90050, [&] {
        return StartsWith(t.TV(n), u"\"") && n == 1 && !EndsWith(t.TV(n), u"\"");
      })) {
    t.Set(n - 1, t.T(n - 1) + u"\"");
    t.Set(n, Mid(t.T(n), 2));
  }
  // Departs from rule 106 for a first word quoted whole, whose quotes it
  // deleted ('"Ei" hän sanoi.' gave 'He does not said.'): the opening quote
  // goes into the separator before the word, as above, and the closing one
  // into the separator after it, as rule 105 does for a later word.
  if (auto act90062 = JoinRule(t, kProc, 90062, [&] {
        return n == 1 && t.TV(n).size() > 2 && StartsWith(t.TV(n), u"\"") &&
               EndsWith(t.TV(n), u"\"");
      })) {
    const std::u16string word = t.T(n);
    t.Set(n - 1, t.T(n - 1) + u"\"");
    t.Set(n + 1, u"\" ");
    t.QuoteSeparatorSlot = n + 1;
    t.Set(n, word.substr(1, word.size() - 2));
  }
  // Departs from the separator of rules 105 and 90062 of a quote and a blank where tabs were typed after the quote: they stay after it ("Nimi<TAB>\"Matti\"<TAB>Ikä" gave "Name<TAB>\"Matti\" Age").
  if (auto act90078 = JoinRule(t, kProc, 90078, [&] {
        return t.QuoteSeparatorSlot == n + 1 && t.Gap != u" ";
      })) {
    t.Set(n + 1, u"\"" + t.Gap);
  }
  if (auto act106 = JoinRule(t, kProc, 106, [&] { return StartsWith(t.TV(n), u"\"") && n == 1; })) {
    t.Set(n, ReplaceAll(t.T(n), u"\"", u""));
  }
  static JoinGate pending_verbs;
  pending_verbs.Run(t, [&] {
    if (auto act107 = JoinOn(t, kProc, 107, u"j\u00E4tt\u00E4\u00E4")) p.JattaaPosition3 = n;
    if (auto act108 = JoinOn(t, kProc, 108, u"p\u00E4\u00E4sseet")) p.PaastaPosition = n;
    if (auto act109 = JoinOnAny(t, kProc, 109, {u"tekee", u"tehd\u00E4"})) p.TehdaPosition2 = n;
    if (auto act110 = JoinOn(t, kProc, 110, u"pysty", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(n, u"ei pysty");
      t.Set(s.JoinPosition2, u"ja");
      s.JoinPosition2 = 0;
    }
  });
  if (auto act111 = JoinRule(t, kProc, 111, [&] {
        return StartsWith(t.TV(n), u"000") && ContinuesNumber(t, group_slot) &&
               NumericValue(t.T(n - 2)) > 0;
      })) {
    join_group();
  }
  static JoinGate late_joins;
  late_joins.Run(t, [&] {
    if (auto act112 = JoinOn(t, kProc, 112, u"t\u00F6it\u00E4", [&] { return p.TehdaPosition2 > 0; })) {
      t.JoinAt(p.TehdaPosition2, t.T(p.TehdaPosition2) + u" t\u00F6it\u00E4");
    }
    if (auto act113 = JoinOn(t, kProc, 113, u"p\u00E4\u00E4st\u00E4")) p.PaastaPosition = n;
    if (auto act114 = JoinOn(t, kProc, 114, u"v\u00E4list\u00E4", [&] { return p.JattaaPosition3 > 0; })) {
      t.JoinAt(p.JattaaPosition3, t.T(p.JattaaPosition3) + u" v\u00E4list\u00E4");
    }
    if (auto act115 = JoinOn(t, kProc, 115, u"pakoon", [&] { return p.PaastaPosition > 0; })) {
      t.JoinAt(p.PaastaPosition, t.T(p.PaastaPosition) + u" pakoon");
    }
    if (auto act116 = JoinOn(t, kProc, 116, u"of",
               [&] { return n > 2 && InWordList(u" some any ", t.T(n - 2)); })) {
      t.Set(n, u"from");
    }
    if (auto act117 = JoinOn(t, kProc, 117, u"v\u00E4liin", [&] { return p.JattaaPosition3 > 0; })) {
      t.JoinAt(p.JattaaPosition3, t.T(p.JattaaPosition3) + u" v\u00E4liin");
    }
    if (auto act118 = JoinOnLowerListed(
            t, kProc, 118, u" mit\u00E4 mik\u00E4 miss\u00E4 miksi milloin kuinka ",
            [&] { return !t.SplitWords.empty() && t.SplitWords.back() == u"on?" && n == 1; })) {
      t.SplitWords.back() = u"?";
      ++n;
      t.Set(n, u" ");
      ++n;
      t.Set(n, u"on");
    }
  });
  if (auto act119 = JoinRule(t, kProc, 119, [&] { return n > 2; })) {
    // Departs from giving the separator one bracket for a word that opens
    // with several: it gets each of them ("((kuva))" lost one).
    const size_t run = t.T(n).find_first_not_of(u'(');
    if (const RuleScope acts90065(t.s);
        acts90065.When(Left(t.T(n), 1) == u"(" && JoinRule(t, kProc, 90065, [&] {
                         return run > 1 && run != std::u16string::npos;
                       }))) {
      const std::u16string before = TrimRight(t.T(n - 1));
      t.Set(n - 1, before + u" " + std::u16string(run, u'('));
      t.Set(n, ReplaceAll(t.T(n), u"(", u""));
    }
    if (Left(t.T(n), 1) == u"(") {
      t.SetLeadingSeparator(u'(');
      t.Set(n, ReplaceAll(t.T(n), u"(", u""));
    }
    if (Right(t.T(n - 2), 1) == u")") {
      t.SetTrailingSeparator(u')');
      t.Set(n - 2, ReplaceAll(t.T(n - 2), u")", u""));
    }
  }
  static JoinGate closing_words;
  closing_words.Run(t, [&] {
    if (auto act120 = JoinOn(t, kProc, 120, u"ellei")) {
      p.NegationPosition = 0;
      p.PendingVerbPosition = 0;
      p.NegationVerbPosition = 0;
    }
    if (auto act121 = JoinOn(t, kProc, 121, u"ole", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(n, u"ei ole");
      t.Set(s.JoinPosition2, u"ja");
      s.JoinPosition2 = 0;
    }
  });
}

}  // namespace kelvor
