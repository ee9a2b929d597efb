// Join rules 68 to 121: numbers written in groups, quotes, brackets and
// phrase joins. They run right after rules 1 to 67.
#include "text/replacements.h"
#include "text/tokeniser.h"

namespace kelvor {
namespace {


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
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };
  int& group_slot = t.NumberGroupSlot;
  auto join_group = [&] {
    t.Set(n - 2, t.T(n - 2) + t.T(n));
    t.Drop();
    group_slot = n;
  };

  if (rule(68, [&] { return t.TV(n) == u"be" && n > 2 && t.TV(n - 2) == u"will"; })) {
    t.Set(n - 2, u"will be");
    t.Drop();
  }
  if (rule(69, [&] { return t.TV(n) == u"be" && n > 2 && t.TV(n - 2) == u"to"; })) {
    t.Set(n - 2, u"to be");
    t.Drop();
  }
  if (rule(70, [&] { return t.TV(n) == u"on" && n > 2 && t.TV(n - 2) == u"focus"; })) t.Set(n, u"to");
  if (rule(71, [&] { return ContinuesNumber(t, group_slot) && EndsInDigit(t.T(n)); })) join_group();
  if (rule(72, [&] { return Right(t.T(n), 3) == u"'ll"; })) t.Set(n, Left(t.T(n), Len(t.T(n)) - 3));
  if (rule(73, [&] { return t.TV(n) == u"longer" && n > 2 && t.TV(n - 2) == u"no"; })) {
    t.Set(n - 2, u"no longer");
    t.Drop();
  }
  if (rule(74, [&] {
        return t.TV(n) == u"ja" && n > 2 && t.TV(n - 2) == u"hein\u00E4" && t.TV(n - 1) == u"- ";
      })) {
    t.Set(n - 2, u"hein\u00E4kuu");
  }
  if (rule(75, [&] { return t.TV(n) == u"kimppuun" && p.KavivatPosition > 0; })) {
    t.JoinAt(p.KavivatPosition, u"k\u00E4viv\u00E4t kimppuun");
  }
  if (rule(76, [&] { return t.TV(n) == u"ollut" && p.NegationPosition > 0; })) {
    t.JoinAt(p.NegationPosition, u"ei ollut");
  }
  if (rule(77, [&] { return t.TV(n) == u"ollut" && p.OnPosition2 > 0; })) {
    t.JoinAt(p.OnPosition2, u"on ollut");
  }
  if (rule(78, [&] { return t.TV(n) == u"voinut" && p.OlisiPosition > 0; })) {
    const int joined = p.OlisiPosition;
    t.JoinAt(p.OlisiPosition, u"olisi voinut");
    p.OlisiVoinutPosition = joined;
  }
  if (rule(79, [&] { return t.TV(n) == u"p\u00E4\u00E4st\u00E4" && p.OlisiVoinutPosition > 0; })) {
    t.JoinAt(p.OlisiVoinutPosition, u"olisi voinut p\u00E4\u00E4st\u00E4");
  }
  if (rule(80, [&] { return t.TV(n) == u"ole" && s.JoinPosition2 > 0; })) {
    t.Set(n, u"ei ole");
    t.Set(s.JoinPosition2, u"ja");
    s.JoinPosition2 = 0;
  }
  if (rule(81, [&] {
        return Right(t.T(n), 2) == u"00" && ContinuesNumber(t, group_slot) &&
               NumericValue(t.T(n - 2)) > 0;
      })) {
    join_group();
  }
  if (rule(82, [&] { return t.TV(n) == u"He's"; })) t.Set(n, u"He is");
  if (rule(83, [&] { return t.TV(n) == u"he's"; })) t.Set(n, u"he is");
  if (rule(84, [&] { return Left(t.T(n), 1) == u"\"" && n > 2; })) {
    t.Set(n - 1, u" \"");
    t.Set(n, Mid(t.T(n), 2));
  }
  if (rule(85, [&] {
        return t.TV(n) == u"l\u00E4hte\u00E4" && n > 4 && t.TV(n - 4) == u"ei kannata";
      })) {
    t.Set(n - 4, t.T(n - 4) + u" l\u00E4hte\u00E4");
    t.Drop();
  }
  if (rule(86, [&] {
        return t.TV(n) == u"about" && n > 2 && InWordList(u" lie lied lying ", t.T(n - 2));
      })) {
    t.Set(n, u"from");
  }
  if (rule(87, [&] { return t.TV(n) == u"liity" && p.NegationPosition > 0; })) {
    t.JoinAt(p.NegationPosition, u"ei liity");
  }
  if (rule(88, [&] { return t.TV(n) == u"puheen" && p.PitiPosition > 0; })) {
    t.JoinAt(p.PitiPosition, u"piti puheen");
  }
  if (rule(89, [&] { return t.TV(n) == u"puheen" && p.PitaaPosition > 0; })) {
    t.JoinAt(p.PitaaPosition, u"pit\u00E4\u00E4 puheen");
  }
  if (rule(90, [&] { return t.TV(n) == u"nuku" && p.NegationPosition > 0; })) {
    t.Set(p.NegationPosition, u"");
    t.Set(n, u"ei nuku");
    p.NegationPosition = 0;
  }
  if (rule(91, [&] {
        return BeginsWithCapital(t.T(n)) && n > 3 && t.TV(n - 4) == u"von" && t.TV(n - 2) == u"der";
      })) {
    t.Set(n - 4, u"Von der " + t.T(n));
    t.Drop();
    t.Drop();
  }
  if (rule(92, [&] { return t.TV(n) == u"vet\u00E4\u00E4"; })) p.VetaaPosition2 = n;
  if (rule(93, [&] { return t.TV(n) == u"pit\u00E4\u00E4"; })) s.OllaPosition = n;
  if (rule(94, [&] { return t.TV(n) == u"kaataa"; })) p.KaataaPosition = n;
  if (rule(95, [&] { return t.TV(n) == u"vett\u00E4" && p.KaataaPosition > 0; })) {
    t.JoinAt(p.KaataaPosition, u"kaataa vett\u00E4");
  }
  if (rule(96, [&] { return t.TV(n) == u"mukaan" && p.VetaaPosition2 > 0; })) {
    t.JoinAt(p.VetaaPosition2, u"vet\u00E4\u00E4 mukaan");
  }
  if (rule(97, [&] { return t.TV(n) == u"olla" && s.OllaPosition > 0; })) {
    t.JoinAt(s.OllaPosition, u"pit\u00E4\u00E4 olla");
  }
  if (rule(98, [&] { return t.LowerT(n) == u"mit\u00E4"; })) p.MitaPosition = n;
  if (rule(99, [&] { return t.LowerT(n) == u"won't"; })) t.Set(n, u"will not");
  if (rule(100, [&] { return t.TV(n) == u"k\u00E4y" && p.MitaPosition > 0; })) {
    t.JoinAt(p.MitaPosition, u"mit\u00E4 k\u00E4y");
  }
  if (rule(101, [&] {
        return t.TV(n) == u"selvityksen" && n > 4 && t.TV(n - 4) == u"pyyt\u00E4\u00E4";
      })) {
    t.Set(n, t.T(n - 2));
    t.Set(n - 2, u"selvityksen");
  }
  if (rule(102, [&] { return Left(t.T(n), 1) == u"-" && n > 2; })) {
    t.Set(n, ReplaceAll(t.T(n), u"-", u""));
    t.SetLeadingSeparator(u'-');
  }
  if (rule(103, [&] { return t.TV(n) == u"for" && n > 2 && t.TV(n - 2) == u"support"; })) {
    t.Set(n, u"to");
  }
  if (rule(104, [&] { return t.TV(n) == u"ja" && n > 2 && Right(t.T(n - 2), 1) == u"-"; })) {
    t.SetTrailingSeparator(u'-');
    t.Set(n - 2, Left(t.T(n - 2), Len(t.T(n - 2)) - 1));
  }
  if (rule(105, [&] { return Right(t.T(n), 1) == u"\"" && n > 2; })) {
    t.Set(n + 1, u"\" ");
    t.QuoteSeparatorSlot = n + 1;
    t.Set(n, Left(t.T(n), Len(t.T(n)) - 1));
  }
  if (rule(106, [&] { return Left(t.T(n), 1) == u"\"" && n == 1; })) {
    t.Set(n, ReplaceAll(t.T(n), u"\"", u""));
  }
  if (rule(107, [&] { return t.TV(n) == u"j\u00E4tt\u00E4\u00E4"; })) p.JattaaPosition3 = n;
  if (rule(108, [&] { return t.TV(n) == u"p\u00E4\u00E4sseet"; })) p.PaastaPosition = n;
  if (rule(109, [&] { return t.TV(n) == u"tekee" || t.TV(n) == u"tehd\u00E4"; })) p.TehdaPosition2 = n;
  if (rule(110, [&] { return t.TV(n) == u"pysty" && s.JoinPosition2 > 0; })) {
    t.Set(n, u"ei pysty");
    t.Set(s.JoinPosition2, u"ja");
    s.JoinPosition2 = 0;
  }
  if (rule(111, [&] {
        return Left(t.T(n), 3) == u"000" && ContinuesNumber(t, group_slot) &&
               NumericValue(t.T(n - 2)) > 0;
      })) {
    join_group();
  }
  if (rule(112, [&] { return t.TV(n) == u"t\u00F6it\u00E4" && p.TehdaPosition2 > 0; })) {
    t.JoinAt(p.TehdaPosition2, t.T(p.TehdaPosition2) + u" t\u00F6it\u00E4");
  }
  if (rule(113, [&] { return t.TV(n) == u"p\u00E4\u00E4st\u00E4"; })) p.PaastaPosition = n;
  if (rule(114, [&] { return t.TV(n) == u"v\u00E4list\u00E4" && p.JattaaPosition3 > 0; })) {
    t.JoinAt(p.JattaaPosition3, t.T(p.JattaaPosition3) + u" v\u00E4list\u00E4");
  }
  if (rule(115, [&] { return t.TV(n) == u"pakoon" && p.PaastaPosition > 0; })) {
    t.JoinAt(p.PaastaPosition, t.T(p.PaastaPosition) + u" pakoon");
  }
  if (rule(116, [&] { return t.TV(n) == u"of" && n > 2 && InWordList(u" some any ", t.T(n - 2)); })) {
    t.Set(n, u"from");
  }
  if (rule(117, [&] { return t.TV(n) == u"v\u00E4liin" && p.JattaaPosition3 > 0; })) {
    t.JoinAt(p.JattaaPosition3, t.T(p.JattaaPosition3) + u" v\u00E4liin");
  }
  if (rule(118, [&] {
        return !t.SplitWords.empty() && t.SplitWords.back() == u"on?" && n == 1 &&
               InWordList(u" mit\u00E4 mik\u00E4 miss\u00E4 miksi milloin kuinka ", t.LowerT(n));
      })) {
    t.SplitWords.back() = u"?";
    ++n;
    t.Set(n, u" ");
    ++n;
    t.Set(n, u"on");
  }
  if (rule(119, [&] { return n > 2; })) {
    if (Left(t.T(n), 1) == u"(") {
      t.SetLeadingSeparator(u'(');
      t.Set(n, ReplaceAll(t.T(n), u"(", u""));
    }
    if (Right(t.T(n - 2), 1) == u")") {
      t.SetTrailingSeparator(u')');
      t.Set(n - 2, ReplaceAll(t.T(n - 2), u")", u""));
    }
  }
  if (rule(120, [&] { return t.TV(n) == u"ellei"; })) {
    p.NegationPosition = 0;
    p.PendingVerbPosition = 0;
    p.NegationVerbPosition = 0;
  }
  if (rule(121, [&] { return t.TV(n) == u"ole" && s.JoinPosition2 > 0; })) {
    t.Set(n, u"ei ole");
    t.Set(s.JoinPosition2, u"ja");
    s.JoinPosition2 = 0;
  }
}

}  // namespace kelvor
