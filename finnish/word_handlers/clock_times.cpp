// A Finnish clock-time phrase that starts with "kello" or "klo" becomes one
// English slot, and the words it takes up (the time, a following
// postposition) are consumed.

#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/adjective_reading.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/finnish/numeral_forms.h"

namespace kelvor {

namespace {
constexpr const char* kProc = "TranslateClockTime";

// The number words that name an hour of the clock.
constexpr std::u16string_view kHourNumbers =
    u" yksi kaksi kolme nelj\u00E4 viisi kuusi seitsem\u00E4n kahdeksan yhdeks\u00E4n kymmenen yksitoista"
    u" kaksitoista ";
}  // namespace

void TranslateClockTime(State& s) {
  const std::u16string entry_key = s.LookupKey;
  const bool clock_word = InWordList(u" kello klo ", entry_key);
  // The time word after the clock word, as typed.
  auto time = [&] { return s.token(2); };

  // A time written with digits: where its ":" or "." stands, 1 for a short
  // one, 0 when it does not begin with a digit.
  auto time_shape = [&] {
    const std::u16string t = time();
    long p = Find(t, u":");
    if (p == 0) p = Find(t, u".");
    if (Len(t) < 3) p = 1;
    if (t.empty() || !IsDigit(t[0])) p = 0;
    return p;
  };
  if (auto act1 = Rule(s, kProc, 1, [&] { return clock_word && time_shape() > 0; })) {
    const std::u16string t = time();
    std::u16string text = u"at ";
    if (InRange([&] { return InWordList(u" asti saakka ", s.token(4)); })) {
      text = u"up to ";
      s.SourceIndex += 4;
    } else {
      s.SourceIndex += 2;
      if (InRange([&] { return s.token(2) == u"alkaen"; })) {
        text = u"starting at ";
        s.SourceIndex += 2;
      }
    }
    s.appendSlot(text + t);
    s.FoundFlag = 1;
    s.CurrentClass = kClassPhrase;
    return;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return clock_word && NumericValue(time()) > 0; })) {
    s.SourceIndex += 2;
    std::u16string& key = s.LookupKey;
    key = Lower(s.token(0));
    if (EndsWith(key, u":n")) {
      key = Left(key, Len(key) - 2);
      s.setGenitive(1, 1);
    }
    if (Len(key) == 1) key = u"0" + key;
    if (Len(key) < 4) key += u":00";
    for (const std::u16string_view approximate : {u"aikoihin", u"aikaan"}) {
      if (InRange([&] { return s.token(2) == approximate; })) {
        key = u"about " + key;
        s.SourceIndex += 2;
      }
    }
    s.appendSlot(key);
    // "5:een": to five o'clock.
    if (EndsWith(s.slot(0), u":een")) s.setSlot(0, u"to " + Left(key, Len(key) - 4) + u":00");
    s.FoundFlag = 1;
    s.CurrentClass = kClassOther;
    return;
  }
  // An hour as a number word in the ablative: "kello kolmelta".
  if (auto act3 = Rule(s, kProc, 3,
           [&] { return entry_key == u"kello" && EndingInList(u" lta ltä ", time(), 3); })) {
    s.LookupKey = Lower(time());
    if (Contains(s.LookupKey, u"-")) TranslateHyphenatedFinnish(s);
    if (s.FoundFlag == 0) AnalyseWordForm(s);
    if (s.FoundFlag > 0) {
      s.setSlot(0, u"at " + s.slot(0) + u" o'clock");
      s.SourceIndex += 2;
      s.FoundFlag = 1;
      s.PendingWord.clear();
      s.CurrentClass = kClassPhrase;
      return;
    }
    s.LookupKey = Lower(s.token(0));
  }
}

namespace {

// Looks up the number word `hour` as a number; true when it was found, and
// with no trace left when it was not.
bool LookUpHour(State& s, const std::u16string& hour, Trial& probe) {
  {
    const AdjectiveReadingScope number_reading;
    s.LookupKey = hour;
    s.FoundFlag = 0;
    LookUpWord(s, 0, u"");
  }
  if (s.FoundFlag > 0) return true;
  probe.Undo();
  return false;
}

}  // namespace

bool TranslateAblativeHour(State& s) {
  const std::u16string hour = paradigm::NumeralOfCaseForm(Lower(s.token(0)), paradigm::NumeralCase::kAblative);
  if (hour.empty() || !InWordList(kHourNumbers, hour)) return false;
  if (s.SourceIndex > 2 && InWordList(u" kello klo ", Lower(s.token(-2)))) return false;
  if (s.token(1) == u" " && EndingInList(u" lta lt\u00E4 ", Lower(s.token(2)), 3)) return false;
  Trial probe(s);
  const bool found = LookUpHour(s, hour, probe);
  // Added: a number word from one to twelve in the ablative, not after "kello" (the clock rules') and not before a noun in the ablative that it counts ("kolmelta ystävältä"), is the hour it names ("Herään seitsemältä", "Herään aina seitsemältä": at seven), where the analysis read the ablative's "from".
  const RuleAct act90101 = Rule(s, kProc, 90101, [&] { return found; });
  if (!act90101) return false;
  s.setSlot(0, u"at " + s.slot(0));
  s.FoundFlag = 1;
  s.PendingWord.clear();
  s.CurrentClass = kClassPhrase;
  return true;
}

bool TranslateHourAfterBefore(State& s) {
  if (s.SourceIndex <= 2 || Lower(s.token(-2)) != u"ennen") return false;
  const std::u16string hour = paradigm::NumeralOfCaseForm(Lower(s.token(0)), paradigm::NumeralCase::kPartitive);
  if (hour.empty() || !InWordList(kHourNumbers, hour)) return false;
  Trial probe(s);
  const bool found = LookUpHour(s, hour, probe);
  // Added: a number word from one to twelve in the partitive after "ennen" is the hour ("ennen seitsemää": before seven), where the analysis read "kuutta" as the moon and left "seitsemää" untranslated ("Tule kotiin ennen kuutta." gave "Come home before the moon.", now "Come home before six."); a rejected reading leaves no trace.
  const RuleAct act90102 = Rule(s, kProc, 90102, [&] { return found; });
  if (!act90102) {
    if (found) probe.Undo();
    return false;
  }
  s.FoundFlag = 1;
  s.PendingWord.clear();
  s.CurrentClass = kClassPhrase;
  return true;
}

}  // namespace kelvor
