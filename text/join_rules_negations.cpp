// Join rules 1 to 67: negations, contractions and verb particles. They run
// first for every word; none of them looks at the words still to come.
#include "text/tokeniser.h"

namespace kelvor {
namespace {

constexpr const char* kProc = "TokeniseSentence";

struct Contraction {
  std::u16string_view word;
  std::u16string_view pronoun;
};

constexpr Contraction kWouldContractions[] = {
    {u"I'd", u"I"},   {u"you'd", u"you"}, {u"we'd", u"we"},
    {u"they'd", u"they"}, {u"he'd", u"he"}, {u"she'd", u"she"},
};

}  // namespace

void JoinNegationsAndParticles(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;

  static JoinGate opening;
  opening.Run(t, [&] {
    if (auto act1 = JoinOn(t, kProc, 1, u"YH")) t.Set(n, u"yksi\u00F6");
    if (auto act2 = JoinOn(t, kProc, 2, u"en\u00E4\u00E4", [&] { return p.NegationPosition > 0; })) {
      t.Set(p.NegationPosition, u"ei en\u00E4\u00E4");
      n -= 1;
      p.NegationPosition = 0;
      t.WordEnded = true;
      return;
    }
    if (auto act3 = JoinOn(t, kProc, 3, u"voisi", [&] { return p.EtteiNegationPosition > 0; })) {
      t.Set(p.EtteiNegationPosition, u"");
      t.Set(n, u"ei voisi");
      p.EtteiNegationPosition = 0;
    }
    if (auto act4 = JoinOn(t, kProc, 4, u"on", [&] {
          return n > 2 && InWordList(u" concentrate concentrates concentrated concentrating ",
                                     t.LowerT(n - 2));
        })) {
      t.Set(n, u"to");
    }
    for (int i = 0; i < 6; ++i) {
      const Contraction& c = kWouldContractions[i];
      if (auto rule_act = JoinOn(t, kProc, 5 + i, c.word)) t.Expand(c.pronoun, u"would");
    }
    if (auto act11 = JoinOnListed(t, kProc, 11, u" nostaa nosti nostannut ")) p.NostaaPosition2 = n;
    if (auto act12 = JoinOn(t, kProc, 12, u"ollut", [&] { return n > 2 && p.EtteiNegationPosition > 0; })) {
      t.Set(n, u"ei ollut");
      t.Set(p.EtteiNegationPosition, u"");
      p.EtteiNegationPosition = 0;
    }
    if (auto act13 = JoinOn(t, kProc, 13, u"ettei")) {
      t.Expand(u"ett\u00E4", u"ei");
      p.EtteiNegationPosition = n;
    }
    if (auto act14 = JoinOn(t, kProc, 14, u"on", [&] { return n > 2 && t.TV(n - 2) == u"attack"; }))
      t.Set(n, u"to");
    if (auto act15 = JoinOn(t, kProc, 15, u"on", [&] { return n > 2 && t.TV(n - 2) == u"attacks"; }))
      t.Set(n, u"to");
    if (auto act16 = JoinOn(t, kProc, 16, u"kuitenkin", [&] { return n > 2 && t.TV(n - 2) == u"on"; })) {
      t.Set(n, u"on");
      t.Set(n - 2, u"kuitenkin");
      p.OnPosition2 = 0;
    }
    if (auto act17 = JoinOn(t, kProc, 17, u"been", [&] { return n > 5 && t.TV(n - 4) == u"have"; })) {
      t.Set(n, t.T(n - 2));
      t.Set(n - 2, u"been");
    }
    // Added after rule 17: a negation it moved behind "been" goes back before
    // it, where the negated perfect is built ("have not been" is "emme ole
    // olleet"; "have been not" reached no negation and gave "olemme olleet ei").
    if (auto act90901 = JoinOnAny(t, kProc, 90901, {u"not", u"never"}, [&] {
          return n > 5 && t.TV(n - 2) == u"been" && t.TV(n - 4) == u"have";
        })) {
      t.Set(n - 2, t.T(n));
      t.Set(n, u"been");
    }
    if (auto act18 = JoinOn(t, kProc, 18, u"vastaan", [&] { return p.NostaaPosition2 > 0; })) {
      t.JoinAt(p.NostaaPosition2, t.T(p.NostaaPosition2) + u" vastaan");
    }
    if (auto act19 = JoinOn(t, kProc, 19, u"mukaan", [&] { return p.PaasePosition > 0; })) {
      t.JoinAt(p.PaasePosition, u"p\u00E4\u00E4st\u00E4 mukaan");
    }
    if (auto act20 = JoinOn(t, kProc, 20, u"en\u00E4\u00E4", [&] { return p.EtteiPosition > 0; })) {
      t.Set(p.EtteiPosition, u"ett\u00E4");
      t.Set(n, u"ei en\u00E4\u00E4");
      p.EtteiPosition = 0;
    }
    if (auto act21 = JoinOn(t, kProc, 21, u"on", [&] { return n > 2 && t.TV(n - 2) == u"jolla"; })) {
      t.Set(n - 2, u"jolla on");
      t.Drop();
    }
    if (auto act22 = JoinOn(t, kProc, 22, u"500", [&] { return n > 2 && t.TV(n - 2) == u"S&P"; })) {
      t.Set(n - 2, u"S&P 500");
      t.Drop();
    }
    if (auto act23 = JoinOn(t, kProc, 23, u"olevasta")) t.Drop();
    if (auto act24 = JoinOn(t, kProc, 24, u"olleella")) t.Drop();

    if (auto act25 = JoinOn(t, kProc, 25, u"sytytt\u00E4neet")) p.SytyttaaPosition = n;
    if (auto act26 = JoinOnLowerListed(t, kProc, 26, u" peri perittiin peri\u00E4 ")) p.PeriaPosition = n;
    if (auto act27 = JoinOnLower(t, kProc, 27, u"kiinni")) s.ParticlePosition = n;
    MarkTriggers(t, kProc, {
        {28, Match::kLower, u"hy\u00F6kk\u00E4\u00E4", &SavedPositions::HyokataPosition},
        {29, Match::kLower, u"k\u00E4viv\u00E4t", &SavedPositions::KavivatPosition},
        {30, Match::kLower, u"j\u00E4tt\u00E4\u00E4", &SavedPositions::JattaaPosition2},
        {31, Match::kLower, u"laittaa", &SavedPositions::LaittaaPosition},
        {32, Match::kLower, u"laittoi", &SavedPositions::LaittaaPosition},
        {33, Match::kLower, u"on", &SavedPositions::OnPosition},
        {34, Match::kLower, u"astuu", &SavedPositions::AstuuPosition},
        {35, Match::kLower, u"ei", &SavedPositions::NegationPosition},
    });
  });
  if (t.WordEnded) return;

  if (auto act36 = JoinRule(t, kProc, 36, [&] { return n > 2 && t.TV(n - 1) == u", "; })) {
    p.OnPosition = 0;
    p.NegationPosition = 0;
    p.OnPosition2 = 0;
  }
  static JoinGate particles;
  particles.Run(t, [&] {
    if (auto act37 = JoinOn(t, kProc, 37, u"also", [&] {
          return n > 2 && InWordList(u" could would should can be was were is must ", t.T(n - 2));
        })) {
      t.Set(n, t.T(n - 2));
      t.Set(n - 2, u"also");
    }
    if (auto act38 = JoinOnLower(t, kProc, 38, u"kaivata")) p.KaivaaPosition = n;
    if (auto act39 = JoinOnLower(t, kProc, 39, u"kaivoi")) p.KaivaaPosition = n;
    if (auto act40 = JoinOnLower(t, kProc, 40, u"ulos", [&] { return p.KaivaaPosition > 0; })) {
      t.JoinAt(p.KaivaaPosition, t.T(p.KaivaaPosition) + u" ulos");
    }
    if (auto act41 = JoinOnLower(t, kProc, 41, u"ottivat")) p.OttaaPosition = n;
    if (auto act42 = JoinOnLower(t, kProc, 42, u"ottanut")) p.OttaaPosition = n;
    if (auto act43 = JoinOnLower(t, kProc, 43, u"kiinni", [&] { return p.OttaaPosition == n - 4; })) {
      t.Set(n, t.T(n - 2));
      t.Set(n - 2, u" kiinni");
      p.OttaaPosition = 0;
    }
    if (auto act44 = JoinOnLower(t, kProc, 44, u"v\u00E4list\u00E4", [&] { return p.JattaaPosition2 > 0; })) {
      t.JoinAt(p.JattaaPosition2, t.T(p.JattaaPosition2) + u" v\u00E4list\u00E4");
    }
    if (auto act45 = JoinOnLower(t, kProc, 45, u"saa", [&] { return p.NegationPosition > 0; })) {
      t.Set(p.NegationPosition, u"ei saa");
      if (n > p.NegationPosition) t.Drop();
      p.NegationPosition = 0;
    }
    if (auto act46 = JoinOnLower(t, kProc, 46, u"on",
                    [&] { return n > 2 && t.LowerT(n - 2) == u"discussion"; })) {
      t.Set(n, u"from");
    }
    if (auto act47 = JoinOn(t, kProc, 47, u"about", [&] {
          return n > 2 &&
                 InWordList(
                     u" hear heard know knew known apologise apologised tell tells told "
                     u"telling talk talked talks talking speak speaks spoke spoken speaking "
                     u"inform informs informed informing ",
                     t.T(n - 2));
        })) {
      t.Set(n, u"from");
    }
    if (auto act48 = JoinOn(t, kProc, 48, u"for", [&] {
          return n > 2 &&
                 InWordList(
                     u" know knew known apologise apologised  tell tells told telling talk "
                     u"talked talks talking speak speaks spoke spoken speaking inform informs "
                     u"informed informing ",
                     t.T(n - 2));
        })) {
      t.Set(n, u"from");
    }
    if (auto act49 = JoinOnLower(t, kProc, 49, u"reckon")) t.Set(n, u"believe");

    MarkTriggers(t, kProc, {
        {50, Match::kLower, u"piti", &SavedPositions::PitiPosition},
        {51, Match::kLower, u"pit\u00E4\u00E4", &SavedPositions::PitaaPosition},
        {52, Match::kLower, u"ota", &SavedPositions::OtaPosition},
        {53, Match::kLower, u"olisi", &SavedPositions::OlisiPosition},
        {54, Match::kLower, u"ettei", &SavedPositions::EtteiPosition},
        {55, Match::kLower, u"sytyttiv\u00E4t", &SavedPositions::SytyttaaPosition},
    });

    if (auto act56 = JoinOn(t, kProc, 56, u"ollut", [&] { return n > 2 && t.TV(n - 2) == u"ei ole"; })) {
      t.Set(n - 2, u"ei ole ollut");
      t.Drop();
    }
  });
  if (auto act57 = JoinRule(t, kProc, 57, [&] {
        return InWordList(u" lta lt\u00E4 ", Right(t.T(n), 3)) && n > 4 &&
               Left(t.T(n - 4), 4) == u"n\u00E4yt";
      })) {
    const std::u16string word = t.T(n);
    t.Set(n, t.T(n - 2));
    t.Set(n - 2, word);
  }
  static JoinGate late;
  late.Run(t, [&] {
    if (auto act58 = JoinOn(t, kProc, 58, u"on")) p.OnPosition2 = n;
    if (auto act59 = JoinOn(t, kProc, 59, u"takaisin", [&] { return p.PeriaPosition > 0; })) {
      t.JoinAt(p.PeriaPosition, t.T(p.PeriaPosition) + u" " + t.T(n));
    }
    if (auto act60 = JoinOn(t, kProc, 60, u"tuleen", [&] { return p.SytyttaaPosition > 0; })) t.Drop();
    if (auto act61 = JoinOn(t, kProc, 61, u"tuleen,", [&] { return p.SytyttaaPosition > 0; })) {
      // The word goes, its comma stays in the separator.
      t.Drop();
      t.MoveTrailingMarkToSeparator(u',');
    }
    if (auto act62 = JoinOn(t, kProc, 62, u"pakko", [&] { return p.OnPosition2 > 0; })) {
      t.Set(n, u"on pakko");
      t.Set(p.OnPosition2, u"");
      p.OnPosition2 = 0;
    }
    if (auto act63 = JoinOn(t, kProc, 63, u"ollut", [&] { return p.OliPosition > 0; })) {
      t.JoinAt(p.OliPosition, u"oli ollut");
    }
    if (auto act64 = JoinOn(t, kProc, 64, u"kiinni", [&] { return p.LaittaaPosition > 0; })) {
      t.JoinAt(p.LaittaaPosition, u"laittaa kiinni");
    }
    if (auto act65 = JoinOn(t, kProc, 65, u"voimaan", [&] { return p.AstuuPosition > 0; })) {
      t.JoinAt(p.AstuuPosition, u"astuu voimaan");
    }
    if (auto act66 = JoinOn(t, kProc, 66, u"on", [&] { return p.NegationPosition > 0; })) p.NegationPosition = 0;
    if (auto act67 = JoinOn(t, kProc, 67, u"ole",
               [&] { return p.EtteiPosition > 0 && n != p.EtteiPosition + 2; })) {
      t.Set(p.EtteiPosition, u"ett\u00E4");
      t.Set(n, u"ei ole");
      p.EtteiPosition = 0;
    }
  });
}

}  // namespace kelvor
