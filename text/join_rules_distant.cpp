// Join rules 122 to 245: character repairs, trigger words whose particle or
// verb may come several words later, negation joins and English
// contractions. They run after rules 1 to 121.
#include "text/tokeniser.h"

namespace kelvor {
namespace {

constexpr const char* kProc = "TokeniseSentence";

constexpr char16_t kOptionalHyphen = u'\u00AD';
constexpr char16_t kEmDash = u'\u2014';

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

  if (auto act122 = JoinRule(t, kProc, 122, [&] {
        const long q = Find(t.T(n), u"?");
        return q > 0 && q < Len(t.T(n)) && NumericValue(t.T(n)) > 0;
      })) {
    std::u16string token = t.T(n);
    token[token.find(u'?')] = u',';
    t.Set(n, token);
  }
  if (auto act123 = JoinRule(t, kProc, 123, [&] { return n > 2 && TrimView(t.T(n - 1)) == u","; })) {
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
  if (auto act124 = JoinRule(t, kProc, 124, [&] { return Contains(t.T(n), std::u16string_view(&kOptionalHyphen, 1)); })) {
    ReplaceFirstOptionalHyphen(t);
  }
  if (auto act125 = JoinRule(t, kProc, 125, [&] {
        const long at = Find(t.T(n), u")");
        return at > 0 && at < Len(t.T(n)) && IsDigit(t.T(n)[static_cast<size_t>(at)]);
      })) {
    const std::u16string token = t.T(n);
    const long at = Find(token, u")");
    t.Expand(Left(token, at - 1), Mid(token, at + 1), u") ");
  }
  if (auto act126 = JoinOn(t, kProc, 126, u"US")) t.Set(n, u"United States");
}

void TriggersAndRewrites(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;

  MarkTriggers(t, kProc, {{127, Match::kPrefix, u"kutsu", &SavedPositions::KutsuPosition}});
  if (auto act128 = JoinRule(t, kProc, 128, [&] { return StartsWith(t.TV(n), u"\"") && n > 1; })) {
    const std::u16string before = t.T(n - 1);
    // Departs from writing the separator before the word as a blank and the quote where it ends with a bracket the word gave away: the quote goes after the bracket, and a closing quote before the word's closing brackets goes out with them ('She ["says"] it.' gave 'Hän "sanoi] sen.', now 'Hän ["sanoi"] sen.').
    if (auto act90080 = JoinRule(t, kProc, 90080, [&] {
          const size_t closing = t.T(n).find_last_not_of(u")]}");
          const size_t inner = t.T(n).find(u'"', 1);
          return !before.empty() && (before.back() == u'(' || before.back() == u'[') &&
                 (inner == std::u16string::npos ||
                  (inner == closing && t.T(n).find(u'"', inner + 1) == std::u16string::npos));
        })) {
      const std::u16string word = t.T(n);
      const size_t closing = word.find_last_not_of(u")]}");
      if (word.find(u'"', 1) == std::u16string::npos) {
        t.Set(n, word.substr(1));
      } else {
        t.Separator.insert(0, word.substr(closing));
        t.Set(n, word.substr(1, closing - 1));
      }
      t.Set(n - 1, before + u"\"");
    } else {
      t.Set(n, ReplaceAll(t.T(n), u"\"", u""));
      t.Set(n - 1, u" \"");
    }
  }
  static JoinGate trigger_words;
  trigger_words.Run(t, [&] {
    if (auto act129 = JoinOn(t, kProc, 129, u"en\u00E4\u00E4", [&] { return p.EiOlePosition > 0; })) {
      t.Set(p.EiOlePosition, u"ei ole en\u00E4\u00E4");
      t.Drop();
      p.NegationPosition = 0;
      p.EiOlePosition = 0;
    }
    MarkTriggers(t, kProc, {
        {130, Match::kPrefix, u"kutsu", &SavedPositions::KutsuPosition},
        {131, Match::kPrefix, u"hy\u00F6k\u00E4", &SavedPositions::HyokataPosition},
        {132, Match::kLower, u"p\u00E4\u00E4stiin", &SavedPositions::PaastiinPosition},
        {133, Match::kLower, u"is", &SavedPositions::IsPosition},
    });
    if (auto act134 = JoinOnLowerListed(t, kProc, 134, u" olen olet olemme ")) p.OlenPosition = n;
    MarkTriggers(t, kProc, {{135, Match::kPrefix, u"kirjata", &SavedPositions::KirjataPosition}});
    if (auto act136 = JoinOn(t, kProc, 136, u"Ei")) t.Set(n, u"ei");
    if (auto act137 = JoinOn(t, kProc, 137, u"En")) t.Set(n, u"en");
    if (auto act138 = JoinOn(t, kProc, 138, u"Et")) t.Set(n, u"et");
    MarkTriggers(t, kProc, {
        {139, Match::kExact, u"pelastaa", &SavedPositions::PelastaaPosition},
        {140, Match::kExact, u"j\u00E4tt\u00E4\u00E4", &SavedPositions::JattaaPosition},
        {141, Match::kExact, u"p\u00E4\u00E4st\u00E4", &SavedPositions::PaastaPosition},
        {142, Match::kExact, u"nostaa", &SavedPositions::NostaaPosition},
        {143, Match::kExact, u"teki", &SavedPositions::TehdaPosition},
    });
    if (auto act144 = JoinOn(t, kProc, 144, u"ota")) {
      p.OtaPosition = n;
      t.Set(n, u"ottaa");
    }
    MarkTriggers(t, kProc, {
        {145, Match::kExact, u"tehd\u00E4", &SavedPositions::TehdaPosition},
        {146, Match::kExact, u"eiv\u00E4t", &SavedPositions::EivatPosition2},
        {147, Match::kExact, u"ja", &SavedPositions::JaPosition},
        {148, Match::kLower, u"on", &SavedPositions::OnPosition},
        {149, Match::kExact, u"otti", &SavedPositions::OttiPosition},
        {150, Match::kExact, u"ottaa", &SavedPositions::OttaaPosition},
        {151, Match::kExact, u"pit\u00E4isi", &SavedPositions::PitaisiPosition},
    });
    if (auto act152 = JoinOn(t, kProc, 152, u"eKr")) t.Set(n, u"BC");
    if (auto act153 = JoinOn(t, kProc, 153, u"eik\u00E4")) s.JoinPosition2 = n;
    MarkTriggers(t, kProc, {
        {154, Match::kExact, u"mihin", &SavedPositions::MihinPosition},
        {155, Match::kExact, u"pyyt\u00E4m\u00E4\u00E4n", &SavedPositions::PyytamaanPosition},
        {156, Match::kExact, u"l\u00E4hell\u00E4", &SavedPositions::LahellaPosition},
        {157, Match::kLower, u"eik\u00F6", &SavedPositions::EikoPosition},
    });
    if (auto act158 = JoinOn(t, kProc, 158, u"olevissa")) t.Drop();
    if (auto act159 = JoinOn(t, kProc, 159, u"eik\u00E4")) s.JoinPosition2 = n;
    MarkTriggers(t, kProc, {
        {160, Match::kExact, u"ottamaan", &SavedPositions::OtaPosition},
        {161, Match::kExact, u"eiv\u00E4t", &SavedPositions::EivatPosition},
        {162, Match::kExact, u"p\u00E4\u00E4si", &SavedPositions::PaasiPosition},
    });
  });
}

void ClauseBorders(Tokeniser& t) {
  int& n = t.n;
  SavedPositions& p = t.p;

  if (auto act163 = JoinRule(t, kProc, 163, [&] { return n > 2 && !TrimView(t.T(n - 1)).empty(); })) {
    p.NegationPosition = 0;
    p.OnPosition = 0;
    p.PendingVerbPosition = 0;
  }
  static JoinGate clause_words;
  clause_words.Run(t, [&] {
    if (auto act164 = JoinOn(t, kProc, 164, u"hein\u00E4-sirkat")) t.Set(n, u"hein\u00E4sirkat");
    if (auto act165 = JoinOn(t, kProc, 165, u"ole",
               [&] { return n > 2 && InWordList(u" ja tai ", t.T(n - 2)); })) {
      p.EivatPosition = 0;
      p.NegationPosition = 0;
      p.OnPosition = 0;
      p.PendingVerbPosition = 0;
    }
  });
  for (int pass = 0; pass < 2; ++pass) {
    if (auto act166 = JoinRule(t, kProc, 166, [&] { return Contains(t.T(n), std::u16string_view(&kOptionalHyphen, 1)); })) {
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

  static JoinGate saved_positions;
  saved_positions.Run(t, [&] {
    if (auto act167 = JoinOn(t, kProc, 167, u"sek\u00E4")) s.JoinPosition = n;
    if (auto act168 = JoinOn(t, kProc, 168, u"maksaa")) p.MaksaaPosition = n;
    if (auto act169 = JoinOn(t, kProc, 169, u"en\u00E4\u00E4", [&] { return p.EiVoiPosition > 0; })) {
      t.JoinAt(p.EiVoiPosition, u"ei voi en\u00E4\u00E4");
    }
    if (auto act170 = JoinOn(t, kProc, 170, u"ett\u00E4", [&] { return s.JoinPosition > 0; })) {
      t.Set(s.JoinPosition, u"molemmat");
      t.Set(n, u"ja");
      s.JoinPosition = 0;
    }
    if (auto act171 = JoinOn(t, kProc, 171, u"v\u00E4list\u00E4", [&] { return p.JattaaPosition > 0; })) {
      AppendAt(t, p.JattaaPosition, u" v\u00E4list\u00E4");
    }
    if (auto act172 = JoinOn(t, kProc, 172, u"pois", [&] { return p.MaksaaPosition > 0; }))
      AppendAt(t, p.MaksaaPosition, u" pois");
    if (auto act173 = JoinOn(t, kProc, 173, u"syytteen", [&] { return p.NostaaPosition > 0; })) {
      t.JoinAt(p.NostaaPosition, u"nostaa syytteen");
    }
    if (auto act174 = JoinOn(t, kProc, 174, u"against", [&] { return p.OtaPosition > 0; }))
      t.JoinAt(p.OtaPosition, u"ottaa vastaan");
    if (auto act175 = JoinOn(t, kProc, 175, u"huomioon", [&] { return p.OtaPosition > 0; })) {
      AppendAt(t, p.OtaPosition, u" huomioon");
    }
    if (auto act176 = JoinOnAny(t, kProc, 176, {u"veti", u"vet\u00E4\u00E4"})) p.VetaaPosition = n;
    if (auto act177 = JoinOn(t, kProc, 177, u"p\u00E4\u00E4lle", [&] { return p.VetaaPosition > 0; })) {
      AppendAt(t, p.VetaaPosition, u" p\u00E4\u00E4lle");
    }
    if (auto act178 = JoinOn(t, kProc, 178, u"not", [&] { return p.IsPosition > 0 && n == p.IsPosition + 4; })) {
      t.Set(p.IsPosition, t.T(p.IsPosition + 2));
      t.Set(p.IsPosition + 2, u"is");
      t.Set(n, u"not");
      p.IsPosition = 0;
    }
    if (auto act179 = JoinOn(t, kProc, 179, u"yl\u00F6s", [&] { return p.KirjataPosition > 0; })) {
      AppendAt(t, p.KirjataPosition, u" yl\u00F6s");
    }
    if (auto act180 = JoinOn(t, kProc, 180, u"hengen", [&] { return p.PelastaaPosition > 0; })) {
      t.JoinAt(p.PelastaaPosition, u"pelastaa hengen");
    }
    if (auto act181 = JoinOn(t, kProc, 181, u"anteeksi", [&] { return p.PyytamaanPosition > 0; })) {
      AppendAt(t, p.PyytamaanPosition, u" anteeksi");
    }
    if (auto act182 = JoinOn(t, kProc, 182, u"eroon", [&] { return p.PaastaPosition > 0; })) {
      t.JoinAt(p.PaastaPosition, u"p\u00E4\u00E4st\u00E4 eroon");
    }
    if (auto act183 = JoinOn(t, kProc, 183, u"ollut", [&] { return p.OlenPosition > 0; }))
      AppendAt(t, p.OlenPosition, u" ollut");
    if (auto act184 = JoinOn(t, kProc, 184, u"kokoon", [&] { return p.KutsuPosition > 0; }))
      AppendAt(t, p.KutsuPosition, u" kokoon");
    if (auto act185 = JoinOn(t, kProc, 185, u"saa", [&] { return p.NegationPosition > 0; })) {
      t.Set(n, u"ei saa");
      t.Set(p.NegationPosition, u"");
      p.NegationPosition = 0;
    }
    if (auto act186 = JoinOn(t, kProc, 186, u"oltava", [&] { return p.OnPosition > 0; }))
      t.JoinAt(p.OnPosition, u"on oltava");
    if (auto act187 = JoinOn(t, kProc, 187, u"kyl\u00E4\u00E4n", [&] { return p.KutsuPosition > 0; })) {
      t.Set(n, u"vierailla");
      p.KutsuPosition = 0;
    }
    if (auto act188 = JoinOn(t, kProc, 188, u"olisi", [&] { return p.NegationPosition > 0; })) {
      t.JoinAt(p.NegationPosition, u"ei olisi");
    }
    if (auto act189 = JoinOn(t, kProc, 189, u"suosioon", [&] { return p.PaasiPosition > 0; })) {
      AppendAt(t, p.PaasiPosition, u" suosioon");
    }
    if (auto act190 = JoinOn(t, kProc, 190, u"tahansa", [&] { return p.MihinPosition > 0; })) {
      t.Set(p.MihinPosition, u"mihin tahansa");
      t.Set(n, u"");
      p.MihinPosition = 0;
    }
    if (auto act191 = JoinOn(t, kProc, 191, u"sek\u00E4", [&] { return p.JaPosition > 0; })) {
      t.Set(n, u"my\u00F6s");
      p.JaPosition = 0;
    }
    if (auto act192 = JoinOn(t, kProc, 192, u"sopimuksen", [&] { return p.TehdaPosition > 0; })) {
      t.Set(n, t.T(p.TehdaPosition) + u" sopimuksen");
      t.Set(p.TehdaPosition, u" ");
      p.TehdaPosition = 0;
    }
    if (auto act193 = JoinOn(t, kProc, 193, u"sijaitsevan", [&] { return p.LahellaPosition > 0; })) {
      t.Set(n, t.T(p.LahellaPosition) + u" sijaitsevan");
      t.Set(p.LahellaPosition, u" ");
      p.LahellaPosition = 0;
    }
    if (auto act194 = JoinOn(t, kProc, 194, u"mukaan", [&] { return p.OttiPosition > 0; }))
      t.JoinAt(p.OttiPosition, u"otti mukaan");
    if (auto act195 = JoinOn(t, kProc, 195, u"mukaan", [&] { return p.OttaaPosition > 0; })) {
      t.JoinAt(p.OttaaPosition, u"ottaa mukaan");
    }
    if (auto act196 = JoinOn(t, kProc, 196, u"ollut", [&] { return p.EiOlePosition > 0; })) {
      t.JoinAt(p.EiOlePosition, u"ei ole ollut");
    }
    if (auto act197 = JoinOn(t, kProc, 197, u"kimppuun", [&] { return p.HyokataPosition > 0; })) t.Drop();
    if (auto act198 = JoinOn(t, kProc, 198, u"ole", [&] { return p.EikoPosition > 0; }))
      AppendAt(t, p.EikoPosition, u" ole");
    if (auto act199 = JoinOn(t, kProc, 199, u"olla", [&] { return p.PitaisiPosition > 0; }))
      AppendAt(t, p.PitaisiPosition, u" olla");
    if (auto act200 = JoinOn(t, kProc, 200, u"joudu", [&] { return p.EivatPosition > 0; })) {
      t.Set(n, u"eiv\u00E4t joudu");
      t.Set(p.EivatPosition, u"");
      p.EivatPosition = 0;
      p.JouduPosition = n;
    }
    if (auto act201 = JoinOn(t, kProc, 201, u"ollut", [&] { return p.JouduPosition > 0; })) {
      t.Set(n, u"ei olisi ollut");
      t.Set(p.JouduPosition, u"");
      p.JouduPosition = 0;
    }
    if (auto act202 = JoinOn(t, kProc, 202, u"ollut", [&] { return p.OnPosition > 0; }))
      t.JoinAt(p.OnPosition, u"on ollut");
    if (auto act203 = JoinOn(t, kProc, 203, u"voida", [&] { return p.NegationPosition > 0; })) {
      t.JoinAt(p.NegationPosition, u"ei voida");
    }
    if (auto act204 = JoinOn(t, kProc, 204, u"en\u00E4\u00E4", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(s.JoinPosition2, u"ja");
      t.Set(n, u"ei en\u00E4\u00E4");
      s.JoinPosition2 = 0;
    }
    if (auto act205 = JoinOn(t, kProc, 205, u"ole", [&] { return p.EivatPosition == 1; })) p.EivatPosition = 0;
    if (auto act206 = JoinOn(t, kProc, 206, u"ole", [&] { return p.EivatPosition > 2; })) {
      t.JoinAt(p.EivatPosition, u"eiv\u00E4t ole");
    }
    if (auto act207 = JoinOn(t, kProc, 207, std::u16string_view(&kEmDash, 1))) t.Set(n, u"-");
    if (auto act208 = JoinOn(t, kProc, 208, u"ole", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(s.JoinPosition2, u"ja");
      t.Set(n, u"ei ole");
      s.JoinPosition2 = 0;
    }
    if (auto act209 = JoinOn(t, kProc, 209, u"ole", [&] { return p.NegationPosition == n - 2; })) {
      const int joined = p.NegationPosition;
      t.JoinAt(p.NegationPosition, u"ei ole");
      p.EiOlePosition = joined;
    }
  });
  if (auto act210 = JoinRule(t, kProc, 210, [&] { return s.JoinPosition > 0 && !TrimView(t.T(n - 1)).empty(); }))
    s.JoinPosition = 0;
}

void Contractions(Tokeniser& t) {
  int& n = t.n;
  if (!Contains(t.T(n), u"'")) return;
  if (auto act211 = JoinRule(t, kProc, 211, [&] { return EndsWith(t.T(n), u"'re"); }))
    t.Expand(Left(t.T(n), Len(t.T(n)) - 3), u"are");
  if (auto act212 = JoinRule(t, kProc, 212, [&] { return EndsWith(t.T(n), u"'m"); }))
    t.Expand(Left(t.T(n), Len(t.T(n)) - 2), u"am");
  if (auto act213 = JoinRule(t, kProc, 213, [&] { return EndsWith(t.T(n), u"'ll"); }))
    t.Expand(Left(t.T(n), Len(t.T(n)) - 3), u"will");
}

void NegationJoins(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  // The current word becomes text; the negation word's own slot is emptied.
  auto pull_negation = [&](std::u16string_view text) {
    t.Set(n, text);
    t.Set(p.NegationPosition, u"");
    p.NegationPosition = 0;
  };

  static JoinGate negations;
  negations.Run(t, [&] {
    if (auto act214 = JoinOn(t, kProc, 214, u"ei")) p.NegationPosition = n;
    if (auto act215 = JoinOn(t, kProc, 215, u"ollut")) p.OllutPosition = n;
    if (auto act216 = JoinOnLower(t, kProc, 216, u"olisi", [&] { return p.NegationPosition > 0; })) {
      pull_negation(u"ei olisi");
    }
    if (auto act217 = JoinOn(t, kProc, 217, u"on", [&] { return p.OllutPosition > 0; })) {
      t.Set(p.OllutPosition, u"");
      ++n;
      t.Set(n, u" ");
      ++n;
      t.Set(n, u"ollut");
      p.OllutPosition = 0;
    }
    if (auto act218 = JoinOn(t, kProc, 218, u"ole", [&] { return p.NegationPosition > 0; })) {
      pull_negation(u"ei ole");
      p.EiOlePosition = n;
    }
    if (auto act219 = JoinOn(t, kProc, 219, u"kannata", [&] { return p.NegationPosition > 0; }))
      pull_negation(u"ei kannata");
    if (auto act220 = JoinOn(t, kProc, 220, u"ollut", [&] { return p.EiOlePosition > 0; })) {
      t.JoinAt(p.EiOlePosition, u"ei ole ollut");
    }
    if (auto act221 = JoinOn(t, kProc, 221, u"aina")) p.AinaPosition = n;
    if (auto act222 = JoinOnAny(t, kProc, 222, {u"asti", u"asti."}, [&] { return p.AinaPosition > 0; })) {
      const bool full_stop = t.TV(n) == u"asti.";
      t.JoinAt(p.AinaPosition, u"aina asti");
      // The full stop of the dropped word still ends the sentence.
      if (full_stop) t.MoveTrailingMarkToSeparator(u'.');
    }
    if (auto act223 = JoinOn(t, kProc, 223, u"ole", [&] { return p.NegationPosition > 0; })) {
      const int joined = p.NegationPosition;
      t.JoinAt(p.NegationPosition, u"ei ole");
      p.EiOlePosition = joined;
    }
    if (auto act224 = JoinOn(t, kProc, 224, u"pit\u00E4isi", [&] { return p.NegationPosition > 0; }))
      pull_negation(u"ei pit\u00E4isi");
    if (auto act225 = JoinOn(t, kProc, 225, u"voi", [&] { return p.NegationPosition > 0; })) {
      pull_negation(u"ei voi");
      p.EiVoiPosition = n;
    }
    if (auto act226 = JoinOn(t, kProc, 226, u"voi", [&] { return p.EivatPosition2 > 0; })) {
      t.Set(n, u"ei voi");
      t.Set(p.EivatPosition2, u"");
      p.EivatPosition2 = 0;
    }
    if (auto act227 = JoinOn(t, kProc, 227, u"se", [&] { return p.NegationPosition == n - 2; })) {
      t.Set(p.NegationPosition, u"se");
      t.Set(n, u"ei");
      p.NegationPosition = 0;
    }
    if (auto act228 = JoinOn(t, kProc, 228, u"n\u00E4e", [&] { return p.NegationPosition > 0; })) {
      t.JoinAt(p.NegationPosition, u"ei n\u00E4e");
    }
    if (auto act229 = JoinOn(t, kProc, 229, u"edes")) p.EdesPosition = n;
    if (auto act230 = JoinOn(t, kProc, 230, u"ei", [&] { return p.EdesPosition > 0; }))
      t.JoinAt(p.EdesPosition, u"ei edes");
    if (auto act231 = JoinOnLowerAny(t, kProc, 231, {u"p\u00E4\u00E4se", u"p\u00E4\u00E4st\u00E4"})) {
      p.PaasePosition = n;
    }
    if (auto act232 = JoinOnLower(t, kProc, 232, u"mukaan", [&] { return p.PaasePosition > 0; })) {
      AppendAt(t, p.PaasePosition, u" mukaan");
    }
    if (auto act233 = JoinOnLower(t, kProc, 233, u"lainkaan", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(s.JoinPosition2, u"ja");
      t.Set(n, u"ei lainkaan");
      s.JoinPosition2 = 0;
    }
    if (auto act234 = JoinOnLower(t, kProc, 234, u"miksei")) t.Expand(u"miksi", u"ei");
    if (auto act235 = JoinOn(t, kProc, 235, u"ole", [&] { return p.NegationPosition > 0; })) {
      pull_negation(u"ei ole");
      p.EiOlePosition = n;
    }
    if (auto act236 = JoinOnLower(t, kProc, 236, u"it's")) t.Expand(u"it", u"is");
    if (auto act237 = JoinOnLower(t, kProc, 237, u"here's")) t.Expand(u"here", u"is");
    if (auto act238 = JoinOnLower(t, kProc, 238, u"there's")) t.Expand(u"there", u"has");
  });
  if (auto act239 = JoinRule(t, kProc, 239, [&] { return StartsWith(t.TV(n), u"\r"); })) t.Set(n, Mid(t.T(n), 2));
  static JoinGate modals_and_more;
  modals_and_more.Run(t, [&] {
    if (auto act240 = JoinOn(t, kProc, 240, u"ovat")) p.OvatPosition = n;
    if (auto act241 = JoinOnLower(t, kProc, 241, u"kesken", [&] { return p.OvatPosition > 0; })) {
      t.Set(p.OvatPosition, u"");
      t.Set(n, u"ovat kesken");
      p.OvatPosition = 0;
    }
    if (auto act242 = JoinOnLower(t, kProc, 242, u"ole", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(s.JoinPosition2, u"ja");
      t.Set(n, u"ei ole");
      s.JoinPosition2 = 0;
    }
    if (auto act243 = JoinOnListed(t, kProc, 243, u" can should could must ")) p.ModalPosition = n;
    if (auto act244 = JoinOnLower(t, kProc, 244, u"ehk\u00E4", [&] { return n > 2 && t.TV(n - 2) == u"ei"; })) {
      t.Set(n, u"ei");
      t.Set(n - 2, u"ehk\u00E4");
      p.NegationPosition = n;
    }
    if (auto act245 = JoinOn(t, kProc, 245, u"ei", [&] { return n > 2 && t.TV(n - 2) == u"tuli"; })) {
      t.Set(n - 2, u"tulipalo");
    }
  });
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
