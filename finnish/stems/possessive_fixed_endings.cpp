// The first rules of the possessive-suffix analysis: fixed endings tested on
// the whole word as it entered. Genitive plurals, the purpose infinitive in
// -kse- ("in order for me to"), the temporal -tua- ("when i have eaten"),
// plural stems in -vie-, nouns in -kas, past tenses in -si, partitives after
// an adjective or a number, nouns in -de and -ne, the imperative -kaamme and
// the present participle as a "that"-clause (-vansa).
#include "core/ustr.h"
#include "finnish/stems/possessive_suffix_phases.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::possessive {

namespace {

using analyser::Ending;
using analyser::kFollowOn;
using analyser::kGenitive;
using analyser::kPlural;
using analyser::kTracked;
using analyser::SuffixRule;
using G = analyser::Guard;

constexpr SuffixRule kGenitivePluralsAndPurpose[] = {
    {.rule = 201, .list = u" jemme ", .looks = {{5, u""}}, .guard = G::kBelow3, .pending = u"our"},
    {.rule = 202, .list = u" jeni ", .looks = {{4, u""}}, .guard = G::kBelow3, .pending = u"my"},
    {.rule = 203, .list = u" jesi ", .looks = {{4, u""}}, .guard = G::kBelow3, .pending = u"your"},
    {.rule = 204,
     .list = u" aksenne äksenne ",
     .looks = {{6, u""}},
     .guard = G::kVerb,
     .pending = u"in order for you to"},
    {.rule = 205,
     .list = u" aakseni ääkseni ",
     .looks = {{5, u""}},
     .guard = G::kVerb,
     .pending = u"in order for me to"},
    {.rule = 206,
     .list = u" aaksesi ääksesi ",
     .looks = {{5, u""}},
     .guard = G::kVerb,
     .pending = u"in order for you to"},
    {.rule = 207,
     .list = u" aaksemme ääksemme ",
     .looks = {{6, u""}},
     .guard = G::kVerb,
     .pending = u"in order for us to"},
};

constexpr SuffixRule kPluralStemsAndPurposeClauses[] = {
    {.rule = 209, .list = u" vieni ", .looks = {{4, u"a"}}, .flags = kPlural, .pending = u"my"},
    {.rule = 210,
     .list = u" aakseni ääkseni ",
     .looks = {{6, u""}},
     .guard = G::kVerb,
     .word_class = kClassOther,
     .before = u"for me to "},
    {.rule = 211,
     .list = u" akseni äkseni ",
     .looks = {{5, u""}},
     .guard = G::kVerb,
     .word_class = kClassOther,
     .before = u"for me to "},
    {.rule = 212,
     .list = u" aksesi äksesi ",
     .looks = {{5, u""}},
     .guard = G::kVerb,
     .word_class = kClassOther,
     .before = u"for you to "},
    {.rule = 213, .list = u" viesi ", .looks = {{4, u"a"}}, .flags = kPlural, .pending = u"your"},
};

// The temporal -tua- with a possessive: the cut that takes the possessive off
// and the subject it names.
struct TemporalEnding {
  analyser::EndingList list;
  int n;
  int cut;
  const char16_t* subject;
};

constexpr TemporalEnding kTemporalEndings[] = {
    {u" tuasi tyäsi ", 5, 2, u"you"},
    {u" tuani tyäni ", 5, 2, u"i"},
    {u" tuamme tyämme ", 6, 3, u"we"},
    {u" tuanne tyänne ", 6, 3, u"you"},
};

// "syötyäni": when i have eaten.
bool TemporalParticiple(State& s, Possessive& p) {
  const TemporalEnding* ending = nullptr;
  for (const TemporalEnding& e : kTemporalEndings) {
    if (KeyEndsIn(s, e.list, e.n)) {
      ending = &e;
      break;
    }
  }
  const RuleAct act208 = Rule(s, kProc, 208, [&] { return ending != nullptr; });
  if (!act208) return false;
  const int cut = ending->cut;
  if (!TryChain(s, p, {Cut(cut, u"")}, G::kVerb) &&
      !TryChain(s, p, {Cut(cut + 3, u"da"), Cut(cut + 2, u"taa"), Cut(cut + 2, u"aa")})) {
    return false;
  }
  if (StartsWith(s.slot(0), u"be ")) {
    s.setSlot(0, Mid(s.slot(0), 4));
  } else {
    stems::PutVerbInForm(s, 2);
  }
  s.setSlot(0, u"when " + std::u16string(ending->subject) + u" have " + s.slot(0));
  s.CurrentClass = kClassOther;
  return true;
}

constexpr SuffixRule kNounEndings[] = {
    {.rule = 301,
     .list = u"lastensa",
     .ending = Ending::kWhole,
     .looks = {{6, u"psi"}},
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 302,
     .list = u" kaidemme ",
     .looks = {{8, u"as"}},
     .flags = kGenitive,
     .pending = u"our"},
    {.rule = 303,
     .list = u" kaideni ",
     .looks = {{7, u"as"}},
     .flags = kGenitive,
     .pending = u"my"},
    {.rule = 304,
     .list = u" kaidenne ",
     .looks = {{8, u"as"}},
     .flags = kGenitive,
     .pending = u"your"},
    {.rule = 305,
     .list = u" kaidensa ",
     .looks = {{8, u"as"}},
     .flags = kGenitive,
     .pending = kTracked},
    {.rule = 306,
     .list = u" kaittensa ",
     .looks = {{9, u"as"}},
     .flags = kPlural,
     .pending = kTracked},
};

constexpr SuffixRule kNounsInDeAndNe[] = {
    {.rule = 310, .list = u" teensa teensä ", .looks = {{6, u"de"}}, .pending = kTracked},
    {.rule = 311, .list = u" teeni ", .looks = {{5, u"ne"}}, .flags = kPlural, .pending = u"my"},
    {.rule = 312, .list = u" teesi ", .looks = {{5, u"ne"}}, .flags = kPlural, .pending = u"your"},
    {.rule = 313, .list = u" teemme ", .looks = {{6, u"ne"}}, .flags = kPlural, .pending = u"our"},
    {.rule = 314,
     .list = u" teensa teensä ",
     .looks = {{6, u"ne"}},
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 315, .list = u" kaamme käämme ", .looks = {{6, u"la"}}, .pending = u"let's"},
};

// A past tense in -si; the same ending in -ni is not a past tense.
bool PastTense(State& s, Possessive& p) {
  const RuleAct act307 = Rule(s, kProc, 307, [&] { return KeyEndsIn(s, u" si ni ", 2); });
  if (!act307) return false;
  if (!TryChain(s, p, {VerbTable(2, 0, u"")})) return false;
  if (s.CurrentClass == kClassVerb && EndsWith(s.LookupKey, u"si")) {
    s.VerbForm = 1;
    return true;
  }
  UndoHit(s, p);
  return false;
}

// "kaunista kirjaani": a partitive with a possessive after an adjective in
// the partitive.
bool PartitiveAfterAdjective(State& s, Possessive& p) {
  const RuleScope acts308(s);
  if (!Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"05") && KeyEndsIn(s, u" aani ääni aasi ääsi ", 4) &&
               InWordList(u" aa ää ", Right(s.token(-2), 2));
      })) {
    return false;
  }
  if (!TryChain(s, p, {Cut(3, u"")})) return false;
  if (EndsWith(s.LookupKey, u"ni")) s.PendingWord = u"my";
  if (EndsWith(s.LookupKey, u"si")) s.PendingWord = u"your";
  // The adjective already carries the possessive.
  if (InRange([&] { return StartsWith(s.slot(-2), s.PendingWord + u" "); })) s.PendingWord.clear();
  return true;
}

// Partitives and illatives in -aansa, -eensa: after a number the partitive,
// else the noun tables, else the illative.
bool PartitiveOrIllative(State& s, Possessive& p) {
  const RuleScope acts309(s);
  if (!Rule(s, kProc, 309, [&] { return KeyEndsIn(s, u" eensa eensä aansa äänsä ", 5); })) {
    return false;
  }
  if (const RuleScope acts30901(s);
      acts30901.When(Rule(s, kProc, 30901,
                          [&] {
                            return s.TargetIndex > 1 && s.PreviousClass < kClassVerb &&
                                   (NumericValue(s.slot(-1)) > 0 ||
                                    GetMarkAt(s, s.TargetIndex - 1) == kMarkNumeral);
                          }) &&
                     TryChain(s, p, {Cut(4, u"")}))) {
    s.PendingWord = s.TrackedPossessive;
    // A numbered wedding day is an anniversary.
    if (s.slot(0) == u"wedding day") s.setSlot(0, u"anniversary");
    return true;
  }
  if (const RuleScope acts30902(s);
      acts30902.When(Rule(s, kProc, 30902,
                          [&] {
                            return s.TargetIndex > 3 && s.PreviousClass < kClassVerb &&
                                   GetMarkAt(s, s.TargetIndex - 3) == kMarkNumeral;
                          }) &&
                     TryChain(s, p, {Cut(4, u"")}))) {
    s.PendingWord = s.TrackedPossessive;
    return true;
  }
  if (TryChain(s, p, {NounTable(1, 2, u"")})) {
    s.PendingWord = s.TrackedPossessive;
    s.setGenitive(0, 0);
    return true;
  }
  if (TryChain(s, p, {Cut(4, u""), NounTable(8, 2, u"")})) {
    s.PendingWord = u"to " + s.TrackedPossessive;
    return true;
  }
  return false;
}

// The "that"-clause of a present participle with -vansa, by the tracked
// possessive; none for "her" or an empty one.
std::u16string ThatClause(const State& s) {
  if (s.TrackedPossessive == u"their") return u"that they are";
  if (s.TrackedPossessive == u"his") return u"that he is";
  if (s.TrackedPossessive == u"its") return u"that it is";
  return {};
}

// "tekevänsä" found as an -ing word: "that he is doing".
bool ParticipleClauseOfIngWord(State& s, Possessive& p) {
  const RuleScope acts316(s);
  if (!Rule(s, kProc, 316, [&] { return KeyEndsIn(s, u" avansa ävänsä evansa evänsä ", 6); })) {
    return false;
  }
  if (!TryChain(s, p, {Cut(3, u"")}, G::kEndsInIng)) return false;
  const std::u16string clause = ThatClause(s);
  if (!clause.empty()) stems::Prefix(s, clause + u" ");
  s.CurrentClass = kClassOther;
  return true;
}

// "ottavansa vastaan": "that he is accepting", "vastaan" taken with it.
bool ParticipleClauseOfVerb(State& s, Possessive& p) {
  const RuleScope acts317(s);
  if (!Rule(s, kProc, 317, [&] { return KeyEndsIn(s, u" avansa ävänsä evansa evänsä ", 6); })) {
    return false;
  }
  if (!TryChain(s, p, {Cut(5, u"a"), Cut(6, u"ta"), Cut(7, u"taa")})) return false;
  const std::u16string clause = ThatClause(s);
  if (auto act31702 = Rule(s, kProc, 31702, [&] { return s.slot(0) == u"take" && s.token(2) == u"vastaan"; })) {
    s.setSlot(0, u"accept");
    s.SourceIndex += 2;
  }
  MakeIngForm(s);
  s.IngFormFlag = 0;
  s.setSlot(0, clause + u" " + s.slot(0));
  s.CurrentClass = kClassOther;
  return true;
}

}  // namespace

bool GenitivePluralAndInfinitiveRules(State& s, Possessive& p) {
  return analyser::RunSuffixRules(s, kGenitivePluralsAndPurpose, kProc) ||
         TemporalParticiple(s, p) ||
         analyser::RunSuffixRules(s, kPluralStemsAndPurposeClauses, kProc);
}

bool FixedNounEndingRules(State& s, Possessive& p) {
  return analyser::RunSuffixRules(s, kNounEndings, kProc) || PastTense(s, p) ||
         PartitiveAfterAdjective(s, p) || PartitiveOrIllative(s, p) ||
         analyser::RunSuffixRules(s, kNounsInDeAndNe, kProc) || ParticipleClauseOfIngWord(s, p) ||
         ParticipleClauseOfVerb(s, p);
}

}  // namespace kelvor::possessive
