// Join rules 1 to 67: negations, contractions and verb particles. They run
// first for every word; none of them looks at the words still to come.
#include "text/tokeniser.h"

namespace kelvor {
namespace {

struct Contraction {
  std::u16string_view word;
  std::u16string_view pronoun;
};

constexpr Contraction kWouldContractions[] = {
    {u"I'd", u"I"},   {u"you'd", u"you"}, {u"we'd", u"we"},
    {u"they'd", u"they"}, {u"he'd", u"he"}, {u"she'd", u"she"},
};

// Words that a position is saved for: the lower-cased token, the position.
struct Trigger {
  int rule;
  std::u16string_view word;
  int SavedPositions::*position;
};

}  // namespace

void JoinNegationsAndParticles(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;
  auto rule = [&](int number, auto&& test) { return Rule(s, "TokeniseSentence", number, test); };

  if (rule(1, [&] { return t.TV(n) == u"YH"; })) t.Set(n, u"yksi\u00F6");
  if (rule(2, [&] { return t.TV(n) == u"en\u00E4\u00E4" && p.NegationPosition > 0; })) {
    t.Set(p.NegationPosition, u"ei en\u00E4\u00E4");
    n -= 1;
    p.NegationPosition = 0;
    t.WordEnded = true;
    return;
  }
  if (rule(3, [&] { return t.TV(n) == u"voisi" && p.EtteiNegationPosition > 0; })) {
    t.Set(p.EtteiNegationPosition, u"");
    t.Set(n, u"ei voisi");
    p.EtteiNegationPosition = 0;
  }
  if (rule(4, [&] {
        return t.TV(n) == u"on" && n > 2 &&
               InWordList(u" concentrate concentrates concentrated concentrating ", t.LowerT(n - 2));
      })) {
    t.Set(n, u"to");
  }
  for (int i = 0; i < 6; ++i) {
    const Contraction& c = kWouldContractions[i];
    if (rule(5 + i, [&] { return t.T(n) == c.word; })) t.Expand(c.pronoun, u"would");
  }
  if (rule(11, [&] { return InWordList(u" nostaa nosti nostannut ", t.T(n)); })) p.NostaaPosition2 = n;
  if (rule(12, [&] { return t.TV(n) == u"ollut" && n > 2 && p.EtteiNegationPosition > 0; })) {
    t.Set(n, u"ei ollut");
    t.Set(p.EtteiNegationPosition, u"");
    p.EtteiNegationPosition = 0;
  }
  if (rule(13, [&] { return t.TV(n) == u"ettei"; })) {
    t.Expand(u"ett\u00E4", u"ei");
    p.EtteiNegationPosition = n;
  }
  if (rule(14, [&] { return n > 2 && t.TV(n) == u"on" && t.TV(n - 2) == u"attack"; })) t.Set(n, u"to");
  if (rule(15, [&] { return n > 2 && t.TV(n) == u"on" && t.TV(n - 2) == u"attacks"; })) t.Set(n, u"to");
  if (rule(16, [&] { return n > 2 && t.TV(n) == u"kuitenkin" && t.TV(n - 2) == u"on"; })) {
    t.Set(n, u"on");
    t.Set(n - 2, u"kuitenkin");
    p.OnPosition2 = 0;
  }
  if (rule(17, [&] { return n > 5 && t.TV(n - 4) == u"have" && t.TV(n) == u"been"; })) {
    t.Set(n, t.T(n - 2));
    t.Set(n - 2, u"been");
  }
  if (rule(18, [&] { return t.TV(n) == u"vastaan" && p.NostaaPosition2 > 0; })) {
    t.JoinAt(p.NostaaPosition2, t.T(p.NostaaPosition2) + u" vastaan");
  }
  if (rule(19, [&] { return t.TV(n) == u"mukaan" && p.PaasePosition > 0; })) {
    t.JoinAt(p.PaasePosition, u"p\u00E4\u00E4st\u00E4 mukaan");
  }
  if (rule(20, [&] { return t.TV(n) == u"en\u00E4\u00E4" && p.EtteiPosition > 0; })) {
    t.Set(p.EtteiPosition, u"ett\u00E4");
    t.Set(n, u"ei en\u00E4\u00E4");
    p.EtteiPosition = 0;
  }
  if (rule(21, [&] { return t.TV(n) == u"on" && n > 2 && t.TV(n - 2) == u"jolla"; })) {
    t.Set(n - 2, u"jolla on");
    t.Drop();
  }
  if (rule(22, [&] { return t.TV(n) == u"500" && n > 2 && t.TV(n - 2) == u"S&P"; })) {
    t.Set(n - 2, u"S&P 500");
    t.Drop();
  }
  if (rule(23, [&] { return t.TV(n) == u"olevasta"; })) t.Drop();
  if (rule(24, [&] { return t.TV(n) == u"olleella"; })) t.Drop();

  if (rule(25, [&] { return t.TV(n) == u"sytytt\u00E4neet"; })) p.SytyttaaPosition = n;
  if (rule(26, [&] { return InWordList(u" peri perittiin peri\u00E4 ", t.LowerT(n)); })) p.PeriaPosition = n;
  if (rule(27, [&] { return t.LowerT(n) == u"kiinni"; })) s.ParticlePosition = n;
  static const Trigger kTriggers[] = {
      {28, u"hy\u00F6kk\u00E4\u00E4", &SavedPositions::HyokataPosition},
      {29, u"k\u00E4viv\u00E4t", &SavedPositions::KavivatPosition},
      {30, u"j\u00E4tt\u00E4\u00E4", &SavedPositions::JattaaPosition2},
      {31, u"laittaa", &SavedPositions::LaittaaPosition},
      {32, u"laittoi", &SavedPositions::LaittaaPosition},
      {33, u"on", &SavedPositions::OnPosition},
      {34, u"astuu", &SavedPositions::AstuuPosition},
      {35, u"ei", &SavedPositions::NegationPosition},
  };
  for (const Trigger& trigger : kTriggers) {
    if (rule(trigger.rule, [&] { return t.LowerT(n) == trigger.word; })) p.*trigger.position = n;
  }

  if (rule(36, [&] { return n > 2 && t.TV(n - 1) == u", "; })) {
    p.OnPosition = 0;
    p.NegationPosition = 0;
    p.OnPosition2 = 0;
  }
  if (rule(37, [&] {
        return t.TV(n) == u"also" && n > 2 &&
               InWordList(u" could would should can be was were is must ", t.T(n - 2));
      })) {
    t.Set(n, t.T(n - 2));
    t.Set(n - 2, u"also");
  }
  if (rule(38, [&] { return t.LowerT(n) == u"kaivata"; })) p.KaivaaPosition = n;
  if (rule(39, [&] { return t.LowerT(n) == u"kaivoi"; })) p.KaivaaPosition = n;
  if (rule(40, [&] { return t.LowerT(n) == u"ulos" && p.KaivaaPosition > 0; })) {
    t.JoinAt(p.KaivaaPosition, t.T(p.KaivaaPosition) + u" ulos");
  }
  if (rule(41, [&] { return t.LowerT(n) == u"ottivat"; })) p.OttaaPosition = n;
  if (rule(42, [&] { return t.LowerT(n) == u"ottanut"; })) p.OttaaPosition = n;
  if (rule(43, [&] { return t.LowerT(n) == u"kiinni" && p.OttaaPosition == n - 4; })) {
    t.Set(n, t.T(n - 2));
    t.Set(n - 2, u" kiinni");
    p.OttaaPosition = 0;
  }
  if (rule(44, [&] { return t.LowerT(n) == u"v\u00E4list\u00E4" && p.JattaaPosition2 > 0; })) {
    t.JoinAt(p.JattaaPosition2, t.T(p.JattaaPosition2) + u" v\u00E4list\u00E4");
  }
  if (rule(45, [&] { return t.LowerT(n) == u"saa" && p.NegationPosition > 0; })) {
    t.Set(p.NegationPosition, u"ei saa");
    if (n > p.NegationPosition) t.Drop();
    p.NegationPosition = 0;
  }
  if (rule(46, [&] { return t.LowerT(n) == u"on" && n > 2 && t.LowerT(n - 2) == u"discussion"; })) {
    t.Set(n, u"from");
  }
  if (rule(47, [&] {
        return t.TV(n) == u"about" && n > 2 &&
               InWordList(u" hear heard know knew known apologise apologised tell tells told "
                          u"telling talk talked talks talking speak speaks spoke spoken speaking "
                          u"inform informs informed informing ",
                          t.T(n - 2));
      })) {
    t.Set(n, u"from");
  }
  if (rule(48, [&] {
        return t.TV(n) == u"for" && n > 2 &&
               InWordList(u" know knew known apologise apologised  tell tells told telling talk "
                          u"talked talks talking speak speaks spoke spoken speaking inform informs "
                          u"informed informing ",
                          t.T(n - 2));
      })) {
    t.Set(n, u"from");
  }
  if (rule(49, [&] { return t.LowerT(n) == u"reckon"; })) t.Set(n, u"believe");

  static const Trigger kMoreTriggers[] = {
      {50, u"piti", &SavedPositions::PitiPosition},
      {51, u"pit\u00E4\u00E4", &SavedPositions::PitaaPosition},
      {52, u"ota", &SavedPositions::OtaPosition},
      {53, u"olisi", &SavedPositions::OlisiPosition},
      {54, u"ettei", &SavedPositions::EtteiPosition},
      {55, u"sytyttiv\u00E4t", &SavedPositions::SytyttaaPosition},
  };
  for (const Trigger& trigger : kMoreTriggers) {
    if (rule(trigger.rule, [&] { return t.LowerT(n) == trigger.word; })) p.*trigger.position = n;
  }

  if (rule(56, [&] { return t.TV(n) == u"ollut" && n > 2 && t.TV(n - 2) == u"ei ole"; })) {
    t.Set(n - 2, u"ei ole ollut");
    t.Drop();
  }
  if (rule(57, [&] {
        return InWordList(u" lta lt\u00E4 ", Right(t.T(n), 3)) && n > 4 &&
               Left(t.T(n - 4), 4) == u"n\u00E4yt";
      })) {
    const std::u16string word = t.T(n);
    t.Set(n, t.T(n - 2));
    t.Set(n - 2, word);
  }
  if (rule(58, [&] { return t.TV(n) == u"on"; })) p.OnPosition2 = n;
  if (rule(59, [&] { return t.TV(n) == u"takaisin" && p.PeriaPosition > 0; })) {
    t.JoinAt(p.PeriaPosition, t.T(p.PeriaPosition) + u" " + t.T(n));
  }
  if (rule(60, [&] { return t.TV(n) == u"tuleen" && p.SytyttaaPosition > 0; })) t.Drop();
  if (rule(61, [&] { return t.TV(n) == u"tuleen," && p.SytyttaaPosition > 0; })) {
    // The word goes, its comma stays in the separator.
    t.Drop();
    t.MoveTrailingMarkToSeparator(u',');
  }
  if (rule(62, [&] { return t.TV(n) == u"pakko" && p.OnPosition2 > 0; })) {
    t.Set(n, u"on pakko");
    t.Set(p.OnPosition2, u"");
    p.OnPosition2 = 0;
  }
  if (rule(63, [&] { return t.TV(n) == u"ollut" && p.OliPosition > 0; })) {
    t.JoinAt(p.OliPosition, u"oli ollut");
  }
  if (rule(64, [&] { return t.TV(n) == u"kiinni" && p.LaittaaPosition > 0; })) {
    t.JoinAt(p.LaittaaPosition, u"laittaa kiinni");
  }
  if (rule(65, [&] { return t.TV(n) == u"voimaan" && p.AstuuPosition > 0; })) {
    t.JoinAt(p.AstuuPosition, u"astuu voimaan");
  }
  if (rule(66, [&] { return t.TV(n) == u"on" && p.NegationPosition > 0; })) p.NegationPosition = 0;
  if (rule(67, [&] {
        return t.TV(n) == u"ole" && p.EtteiPosition > 0 && n != p.EtteiPosition + 2;
      })) {
    t.Set(p.EtteiPosition, u"ett\u00E4");
    t.Set(n, u"ei ole");
    p.EtteiPosition = 0;
  }
}

}  // namespace kelvor
