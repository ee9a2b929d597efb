// Join rules 122 to 245: character repairs, trigger words whose particle or
// verb may come several words later, negation joins and English
// contractions. They run after rules 1 to 121.
#include "text/tokeniser.h"

namespace kelvor {
namespace {

constexpr char16_t kOptionalHyphen = u'\u00AD';
constexpr char16_t kEmDash = u'\u2014';

enum class Match { kExact, kLower, kPrefix };

// A trigger word whose slot is saved for a later join.
struct Trigger {
  int rule;
  Match match;
  std::u16string_view word;
  int SavedPositions::*position;
};

// The current word is read in place; its lower case comes from the
// tokeniser's kept answer.
bool Matches(const Tokeniser& t, const Trigger& trigger) {
  switch (trigger.match) {
    case Match::kExact: return t.TV(t.n) == trigger.word;
    case Match::kLower: return t.LowerT(t.n) == trigger.word;
    case Match::kPrefix: return StartsWith(t.TV(t.n), trigger.word);
  }
  return false;
}

void MarkTriggers(Tokeniser& t, std::initializer_list<Trigger> triggers) {
  for (const Trigger& trigger : triggers) {
    if (Rule(t.s, "TokeniseSentence", trigger.rule, [&] { return Matches(t, trigger); })) {
      t.p.*trigger.position = t.n;
    }
  }
}

void ReplaceFirstOptionalHyphen(Tokeniser& t) {
  std::u16string token = t.T(t.n);
  const size_t at = token.find(kOptionalHyphen);
  if (at == std::u16string::npos) return;
  token[at] = u'-';
  t.Set(t.n, token);
}

void CharacterRepairs(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };

  if (rule(122, [&] {
        const long q = Find(t.T(n), u"?");
        return q > 0 && q < Len(t.T(n)) && NumericValue(t.T(n)) > 0;
      })) {
    std::u16string token = t.T(n);
    token[token.find(u'?')] = u',';
    t.Set(n, token);
  }
  if (rule(123, [&] { return n > 2 && Trim(t.T(n - 1)) == u","; })) {
    for (int SavedPositions::*position :
         {&SavedPositions::PendingVerbPosition, &SavedPositions::HyokataPosition,
          &SavedPositions::EiOlePosition, &SavedPositions::NegationVerbPosition,
          &SavedPositions::PaasePosition, &SavedPositions::AinaPosition,
          &SavedPositions::NegationPosition, &SavedPositions::EiVoiPosition,
          &SavedPositions::EikoPosition, &SavedPositions::SaadaPosition,
          &SavedPositions::EivatPosition, &SavedPositions::OnPosition,
          &SavedPositions::OliPosition, &SavedPositions::ModalPosition,
          &SavedPositions::OvatPosition, &SavedPositions::EdesPosition,
          &SavedPositions::JouduPosition, &SavedPositions::PitaisiPosition,
          &SavedPositions::EivatPosition2}) {
      p.*position = 0;
    }
    s.JoinPosition2 = 0;
    s.JoinPosition = 0;
  }
  if (rule(124, [&] { return Contains(t.T(n), std::u16string(1, kOptionalHyphen)); })) {
    ReplaceFirstOptionalHyphen(t);
  }
  if (rule(125, [&] {
        const long at = Find(t.T(n), u")");
        return at > 0 && at < Len(t.T(n)) && IsDigit(t.T(n)[static_cast<size_t>(at)]);
      })) {
    const std::u16string token = t.T(n);
    const long at = Find(token, u")");
    t.Expand(Left(token, at - 1), Mid(token, at + 1), u") ");
  }
  if (rule(126, [&] { return t.TV(n) == u"US"; })) t.Set(n, u"United States");
}

void TriggersAndRewrites(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };

  MarkTriggers(t, {{127, Match::kPrefix, u"kutsu", &SavedPositions::KutsuPosition}});
  if (rule(128, [&] { return Left(t.T(n), 1) == u"\"" && n > 1; })) {
    t.Set(n, ReplaceAll(t.T(n), u"\"", u""));
    t.Set(n - 1, u" \"");
  }
  if (rule(129, [&] { return t.TV(n) == u"en\u00E4\u00E4" && p.EiOlePosition > 0; })) {
    t.Set(p.EiOlePosition, u"ei ole en\u00E4\u00E4");
    t.Drop();
    p.NegationPosition = 0;
    p.EiOlePosition = 0;
  }
  MarkTriggers(t, {
      {130, Match::kPrefix, u"kutsu", &SavedPositions::KutsuPosition},
      {131, Match::kPrefix, u"hy\u00F6k\u00E4", &SavedPositions::HyokataPosition},
      {132, Match::kLower, u"p\u00E4\u00E4stiin", &SavedPositions::PaastiinPosition},
      {133, Match::kLower, u"is", &SavedPositions::IsPosition},
  });
  if (rule(134, [&] { return InWordList(u" olen olet olemme ", t.LowerT(n)); })) p.OlenPosition = n;
  MarkTriggers(t, {{135, Match::kPrefix, u"kirjata", &SavedPositions::KirjataPosition}});
  if (rule(136, [&] { return t.TV(n) == u"Ei"; })) t.Set(n, u"ei");
  if (rule(137, [&] { return t.TV(n) == u"En"; })) t.Set(n, u"en");
  if (rule(138, [&] { return t.TV(n) == u"Et"; })) t.Set(n, u"et");
  MarkTriggers(t, {
      {139, Match::kExact, u"pelastaa", &SavedPositions::PelastaaPosition},
      {140, Match::kExact, u"j\u00E4tt\u00E4\u00E4", &SavedPositions::JattaaPosition},
      {141, Match::kExact, u"p\u00E4\u00E4st\u00E4", &SavedPositions::PaastaPosition},
      {142, Match::kExact, u"nostaa", &SavedPositions::NostaaPosition},
      {143, Match::kExact, u"teki", &SavedPositions::TehdaPosition},
  });
  if (rule(144, [&] { return t.TV(n) == u"ota"; })) {
    p.OtaPosition = n;
    t.Set(n, u"ottaa");
  }
  MarkTriggers(t, {
      {145, Match::kExact, u"tehd\u00E4", &SavedPositions::TehdaPosition},
      {146, Match::kExact, u"eiv\u00E4t", &SavedPositions::EivatPosition2},
      {147, Match::kExact, u"ja", &SavedPositions::JaPosition},
      {148, Match::kLower, u"on", &SavedPositions::OnPosition},
      {149, Match::kExact, u"otti", &SavedPositions::OttiPosition},
      {150, Match::kExact, u"ottaa", &SavedPositions::OttaaPosition},
      {151, Match::kExact, u"pit\u00E4isi", &SavedPositions::PitaisiPosition},
  });
  if (rule(152, [&] { return t.TV(n) == u"eKr"; })) t.Set(n, u"BC");
  if (rule(153, [&] { return t.TV(n) == u"eik\u00E4"; })) s.JoinPosition2 = n;
  MarkTriggers(t, {
      {154, Match::kExact, u"mihin", &SavedPositions::MihinPosition},
      {155, Match::kExact, u"pyyt\u00E4m\u00E4\u00E4n", &SavedPositions::PyytamaanPosition},
      {156, Match::kExact, u"l\u00E4hell\u00E4", &SavedPositions::LahellaPosition},
      {157, Match::kLower, u"eik\u00F6", &SavedPositions::EikoPosition},
  });
  if (rule(158, [&] { return t.TV(n) == u"olevissa"; })) t.Drop();
  if (rule(159, [&] { return t.TV(n) == u"eik\u00E4"; })) s.JoinPosition2 = n;
  MarkTriggers(t, {
      {160, Match::kExact, u"ottamaan", &SavedPositions::OtaPosition},
      {161, Match::kExact, u"eiv\u00E4t", &SavedPositions::EivatPosition},
      {162, Match::kExact, u"p\u00E4\u00E4si", &SavedPositions::PaasiPosition},
  });
}

void ClauseBorders(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };

  if (rule(163, [&] { return n > 2 && !Trim(t.T(n - 1)).empty(); })) {
    p.NegationPosition = 0;
    p.OnPosition = 0;
    p.PendingVerbPosition = 0;
  }
  if (rule(164, [&] { return t.TV(n) == u"hein\u00E4-sirkat"; })) t.Set(n, u"hein\u00E4sirkat");
  if (rule(165, [&] { return t.TV(n) == u"ole" && n > 2 && InWordList(u" ja tai ", t.T(n - 2)); })) {
    p.EivatPosition = 0;
    p.NegationPosition = 0;
    p.OnPosition = 0;
    p.PendingVerbPosition = 0;
  }
  for (int pass = 0; pass < 2; ++pass) {
    if (rule(166, [&] { return Contains(t.T(n), std::u16string(1, kOptionalHyphen)); })) {
      ReplaceFirstOptionalHyphen(t);
    }
  }
}

// T(position) := T(position) + tail; position cleared; the word dropped.
void AppendAt(Tokeniser& t, int& position, std::u16string_view tail) {
  t.JoinAt(position, t.T(position) + std::u16string(tail));
}

void JoinsAtSavedPositions(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };
  auto is = [&](std::u16string_view word, int position) { return t.T(n) == word && position > 0; };

  if (rule(167, [&] { return t.TV(n) == u"sek\u00E4"; })) s.JoinPosition = n;
  if (rule(168, [&] { return t.TV(n) == u"maksaa"; })) p.MaksaaPosition = n;
  if (rule(169, [&] { return is(u"en\u00E4\u00E4", p.EiVoiPosition); })) {
    t.JoinAt(p.EiVoiPosition, u"ei voi en\u00E4\u00E4");
  }
  if (rule(170, [&] { return is(u"ett\u00E4", s.JoinPosition); })) {
    t.Set(s.JoinPosition, u"molemmat");
    t.Set(n, u"ja");
    s.JoinPosition = 0;
  }
  if (rule(171, [&] { return is(u"v\u00E4list\u00E4", p.JattaaPosition); })) {
    AppendAt(t, p.JattaaPosition, u" v\u00E4list\u00E4");
  }
  if (rule(172, [&] { return is(u"pois", p.MaksaaPosition); })) AppendAt(t, p.MaksaaPosition, u" pois");
  if (rule(173, [&] { return is(u"syytteen", p.NostaaPosition); })) {
    t.JoinAt(p.NostaaPosition, u"nostaa syytteen");
  }
  if (rule(174, [&] { return is(u"against", p.OtaPosition); })) t.JoinAt(p.OtaPosition, u"ottaa vastaan");
  if (rule(175, [&] { return is(u"huomioon", p.OtaPosition); })) {
    AppendAt(t, p.OtaPosition, u" huomioon");
  }
  if (rule(176, [&] { return t.TV(n) == u"veti" || t.TV(n) == u"vet\u00E4\u00E4"; })) p.VetaaPosition = n;
  if (rule(177, [&] { return is(u"p\u00E4\u00E4lle", p.VetaaPosition); })) {
    AppendAt(t, p.VetaaPosition, u" p\u00E4\u00E4lle");
  }
  if (rule(178, [&] { return is(u"not", p.IsPosition) && n == p.IsPosition + 4; })) {
    t.Set(p.IsPosition, t.T(p.IsPosition + 2));
    t.Set(p.IsPosition + 2, u"is");
    t.Set(n, u"not");
    p.IsPosition = 0;
  }
  if (rule(179, [&] { return is(u"yl\u00F6s", p.KirjataPosition); })) {
    AppendAt(t, p.KirjataPosition, u" yl\u00F6s");
  }
  if (rule(180, [&] { return is(u"hengen", p.PelastaaPosition); })) {
    t.JoinAt(p.PelastaaPosition, u"pelastaa hengen");
  }
  if (rule(181, [&] { return is(u"anteeksi", p.PyytamaanPosition); })) {
    AppendAt(t, p.PyytamaanPosition, u" anteeksi");
  }
  if (rule(182, [&] { return is(u"eroon", p.PaastaPosition); })) {
    t.JoinAt(p.PaastaPosition, u"p\u00E4\u00E4st\u00E4 eroon");
  }
  if (rule(183, [&] { return is(u"ollut", p.OlenPosition); })) AppendAt(t, p.OlenPosition, u" ollut");
  if (rule(184, [&] { return is(u"kokoon", p.KutsuPosition); })) AppendAt(t, p.KutsuPosition, u" kokoon");
  if (rule(185, [&] { return is(u"saa", p.NegationPosition); })) {
    t.Set(n, u"ei saa");
    t.Set(p.NegationPosition, u"");
    p.NegationPosition = 0;
  }
  if (rule(186, [&] { return is(u"oltava", p.OnPosition); })) t.JoinAt(p.OnPosition, u"on oltava");
  if (rule(187, [&] { return is(u"kyl\u00E4\u00E4n", p.KutsuPosition); })) {
    t.Set(n, u"vierailla");
    p.KutsuPosition = 0;
  }
  if (rule(188, [&] { return is(u"olisi", p.NegationPosition); })) {
    t.JoinAt(p.NegationPosition, u"ei olisi");
  }
  if (rule(189, [&] { return is(u"suosioon", p.PaasiPosition); })) {
    AppendAt(t, p.PaasiPosition, u" suosioon");
  }
  if (rule(190, [&] { return is(u"tahansa", p.MihinPosition); })) {
    t.Set(p.MihinPosition, u"mihin tahansa");
    t.Set(n, u"");
    p.MihinPosition = 0;
  }
  if (rule(191, [&] { return is(u"sek\u00E4", p.JaPosition); })) {
    t.Set(n, u"my\u00F6s");
    p.JaPosition = 0;
  }
  if (rule(192, [&] { return is(u"sopimuksen", p.TehdaPosition); })) {
    t.Set(n, t.T(p.TehdaPosition) + u" sopimuksen");
    t.Set(p.TehdaPosition, u" ");
    p.TehdaPosition = 0;
  }
  if (rule(193, [&] { return is(u"sijaitsevan", p.LahellaPosition); })) {
    t.Set(n, t.T(p.LahellaPosition) + u" sijaitsevan");
    t.Set(p.LahellaPosition, u" ");
    p.LahellaPosition = 0;
  }
  if (rule(194, [&] { return is(u"mukaan", p.OttiPosition); })) t.JoinAt(p.OttiPosition, u"otti mukaan");
  if (rule(195, [&] { return is(u"mukaan", p.OttaaPosition); })) {
    t.JoinAt(p.OttaaPosition, u"ottaa mukaan");
  }
  if (rule(196, [&] { return is(u"ollut", p.EiOlePosition); })) {
    t.JoinAt(p.EiOlePosition, u"ei ole ollut");
  }
  if (rule(197, [&] { return is(u"kimppuun", p.HyokataPosition); })) t.Drop();
  if (rule(198, [&] { return is(u"ole", p.EikoPosition); })) AppendAt(t, p.EikoPosition, u" ole");
  if (rule(199, [&] { return is(u"olla", p.PitaisiPosition); })) AppendAt(t, p.PitaisiPosition, u" olla");
  if (rule(200, [&] { return is(u"joudu", p.EivatPosition); })) {
    t.Set(n, u"eiv\u00E4t joudu");
    t.Set(p.EivatPosition, u"");
    p.EivatPosition = 0;
    p.JouduPosition = n;
  }
  if (rule(201, [&] { return is(u"ollut", p.JouduPosition); })) {
    t.Set(n, u"ei olisi ollut");
    t.Set(p.JouduPosition, u"");
    p.JouduPosition = 0;
  }
  if (rule(202, [&] { return is(u"ollut", p.OnPosition); })) t.JoinAt(p.OnPosition, u"on ollut");
  if (rule(203, [&] { return is(u"voida", p.NegationPosition); })) {
    t.JoinAt(p.NegationPosition, u"ei voida");
  }
  if (rule(204, [&] { return is(u"en\u00E4\u00E4", s.JoinPosition2); })) {
    t.Set(s.JoinPosition2, u"ja");
    t.Set(n, u"ei en\u00E4\u00E4");
    s.JoinPosition2 = 0;
  }
  if (rule(205, [&] { return t.TV(n) == u"ole" && p.EivatPosition == 1; })) p.EivatPosition = 0;
  if (rule(206, [&] { return t.TV(n) == u"ole" && p.EivatPosition > 2; })) {
    t.JoinAt(p.EivatPosition, u"eiv\u00E4t ole");
  }
  if (rule(207, [&] { return t.T(n) == std::u16string(1, kEmDash); })) t.Set(n, u"-");
  if (rule(208, [&] { return is(u"ole", s.JoinPosition2); })) {
    t.Set(s.JoinPosition2, u"ja");
    t.Set(n, u"ei ole");
    s.JoinPosition2 = 0;
  }
  if (rule(209, [&] { return t.TV(n) == u"ole" && p.NegationPosition == n - 2; })) {
    const int joined = p.NegationPosition;
    t.JoinAt(p.NegationPosition, u"ei ole");
    p.EiOlePosition = joined;
  }
  if (rule(210, [&] { return s.JoinPosition > 0 && !Trim(t.T(n - 1)).empty(); })) s.JoinPosition = 0;
}

void Contractions(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };
  if (!Contains(t.T(n), u"'")) return;
  if (rule(211, [&] { return EndsWith(t.T(n), u"'re"); })) t.Expand(Left(t.T(n), Len(t.T(n)) - 3), u"are");
  if (rule(212, [&] { return EndsWith(t.T(n), u"'m"); })) t.Expand(Left(t.T(n), Len(t.T(n)) - 2), u"am");
  if (rule(213, [&] { return EndsWith(t.T(n), u"'ll"); })) t.Expand(Left(t.T(n), Len(t.T(n)) - 3), u"will");
}

void NegationJoins(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };
  auto is = [&](std::u16string_view word, int position) { return t.T(n) == word && position > 0; };
  // The current word becomes text; the negation word's own slot is emptied.
  auto pull_negation = [&](std::u16string_view text) {
    t.Set(n, text);
    t.Set(p.NegationPosition, u"");
    p.NegationPosition = 0;
  };

  if (rule(214, [&] { return t.TV(n) == u"ei"; })) p.NegationPosition = n;
  if (rule(215, [&] { return t.TV(n) == u"ollut"; })) p.OllutPosition = n;
  if (rule(216, [&] { return t.LowerT(n) == u"olisi" && p.NegationPosition > 0; })) {
    pull_negation(u"ei olisi");
  }
  if (rule(217, [&] { return is(u"on", p.OllutPosition); })) {
    t.Set(p.OllutPosition, u"");
    ++n;
    t.Set(n, u" ");
    ++n;
    t.Set(n, u"ollut");
    p.OllutPosition = 0;
  }
  if (rule(218, [&] { return is(u"ole", p.NegationPosition); })) {
    pull_negation(u"ei ole");
    p.EiOlePosition = n;
  }
  if (rule(219, [&] { return is(u"kannata", p.NegationPosition); })) pull_negation(u"ei kannata");
  if (rule(220, [&] { return is(u"ollut", p.EiOlePosition); })) {
    t.JoinAt(p.EiOlePosition, u"ei ole ollut");
  }
  if (rule(221, [&] { return t.TV(n) == u"aina"; })) p.AinaPosition = n;
  if (rule(222, [&] {
        return (t.TV(n) == u"asti" || t.TV(n) == u"asti.") && p.AinaPosition > 0;
      })) {
    const bool full_stop = t.TV(n) == u"asti.";
    t.JoinAt(p.AinaPosition, u"aina asti");
    // The full stop of the dropped word still ends the sentence.
    if (full_stop) t.MoveTrailingMarkToSeparator(u'.');
  }
  if (rule(223, [&] { return is(u"ole", p.NegationPosition); })) {
    const int joined = p.NegationPosition;
    t.JoinAt(p.NegationPosition, u"ei ole");
    p.EiOlePosition = joined;
  }
  if (rule(224, [&] { return is(u"pit\u00E4isi", p.NegationPosition); })) pull_negation(u"ei pit\u00E4isi");
  if (rule(225, [&] { return is(u"voi", p.NegationPosition); })) {
    pull_negation(u"ei voi");
    p.EiVoiPosition = n;
  }
  if (rule(226, [&] { return is(u"voi", p.EivatPosition2); })) {
    t.Set(n, u"ei voi");
    t.Set(p.EivatPosition2, u"");
    p.EivatPosition2 = 0;
  }
  if (rule(227, [&] { return t.TV(n) == u"se" && p.NegationPosition == n - 2; })) {
    t.Set(p.NegationPosition, u"se");
    t.Set(n, u"ei");
    p.NegationPosition = 0;
  }
  if (rule(228, [&] { return is(u"n\u00E4e", p.NegationPosition); })) {
    t.JoinAt(p.NegationPosition, u"ei n\u00E4e");
  }
  if (rule(229, [&] { return t.TV(n) == u"edes"; })) p.EdesPosition = n;
  if (rule(230, [&] { return is(u"ei", p.EdesPosition); })) t.JoinAt(p.EdesPosition, u"ei edes");
  if (rule(231, [&] {
        return t.LowerT(n) == u"p\u00E4\u00E4se" || t.LowerT(n) == u"p\u00E4\u00E4st\u00E4";
      })) {
    p.PaasePosition = n;
  }
  if (rule(232, [&] { return t.LowerT(n) == u"mukaan" && p.PaasePosition > 0; })) {
    AppendAt(t, p.PaasePosition, u" mukaan");
  }
  if (rule(233, [&] { return t.LowerT(n) == u"lainkaan" && s.JoinPosition2 > 0; })) {
    t.Set(s.JoinPosition2, u"ja");
    t.Set(n, u"ei lainkaan");
    s.JoinPosition2 = 0;
  }
  if (rule(234, [&] { return t.LowerT(n) == u"miksei"; })) t.Expand(u"miksi", u"ei");
  if (rule(235, [&] { return is(u"ole", p.NegationPosition); })) {
    pull_negation(u"ei ole");
    p.EiOlePosition = n;
  }
  if (rule(236, [&] { return t.LowerT(n) == u"it's"; })) t.Expand(u"it", u"is");
  if (rule(237, [&] { return t.LowerT(n) == u"here's"; })) t.Expand(u"here", u"is");
  if (rule(238, [&] { return t.LowerT(n) == u"there's"; })) t.Expand(u"there", u"has");
  if (rule(239, [&] { return Left(t.T(n), 1) == u"\r"; })) t.Set(n, Mid(t.T(n), 2));
  if (rule(240, [&] { return t.TV(n) == u"ovat"; })) p.OvatPosition = n;
  if (rule(241, [&] { return t.LowerT(n) == u"kesken" && p.OvatPosition > 0; })) {
    t.Set(p.OvatPosition, u"");
    t.Set(n, u"ovat kesken");
    p.OvatPosition = 0;
  }
  if (rule(242, [&] { return t.LowerT(n) == u"ole" && s.JoinPosition2 > 0; })) {
    t.Set(s.JoinPosition2, u"ja");
    t.Set(n, u"ei ole");
    s.JoinPosition2 = 0;
  }
  if (rule(243, [&] { return InWordList(u" can should could must ", t.T(n)); })) p.ModalPosition = n;
  if (rule(244, [&] { return t.LowerT(n) == u"ehk\u00E4" && n > 2 && t.TV(n - 2) == u"ei"; })) {
    t.Set(n, u"ei");
    t.Set(n - 2, u"ehk\u00E4");
    p.NegationPosition = n;
  }
  if (rule(245, [&] { return t.TV(n) == u"ei" && n > 2 && t.TV(n - 2) == u"tuli"; })) {
    t.Set(n - 2, u"tulipalo");
  }
}

}  // namespace

void JoinDistantParticles(Tokeniser& t) {
  CharacterRepairs(t);
  TriggersAndRewrites(t);
  ClauseBorders(t);
  JoinsAtSavedPositions(t);
  Contractions(t);
  NegationJoins(t);
}

}  // namespace kelvor
