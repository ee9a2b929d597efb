// The last step of every noun-case analysis: possession after an adessive
// owner with a negative, perfect, pluperfect or modal "olla" becomes an
// English "have" phrase on the owner's slot, and otherwise the adessive
// waits for its English preposition.
//
// Rule numbers: 1.. the steps of the procedure, 101.. the possession rules
// on the lower-case key, 201.. the possession rules on the word as typed,
// 301.. the preposition rules.
#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kAdessive = "TranslateAdessive";

// Whether the last three letters of a word are an adessive ending.
bool Adessive(const std::u16string& word) {
  return analyser::EndsIn(word, u" lla llä ", analyser::Ending::kIn, 3);
}

// Whether the last letters of a word are an entry of the list.
bool WordEndsIn(const std::u16string& word, const analyser::EndingList& list, long n = 0) {
  return analyser::EndsIn(word, list, analyser::Ending::kIn, n);
}

// The word is finished as a phrase that later rules leave alone.
void Finish(State& s) {
  s.PendingWord.clear();
  s.CurrentClass = kClassPhrase;
}

// A plural owner is made plural before its verb phrase is appended; returns
// whether it was plural, which chooses the phrase.
bool PluralStep(State& s) {
  if (s.PluralFlag <= 0) return false;
  PluraliseEnglishNoun(s);
  s.PluralFlag = 0;
  return true;
}

// The owner (made plural first when it is) followed by `words` (" had"), the
// `used` source slots after it used up, and finished as a phrase.
bool FinishOwnerWith(State& s, std::u16string_view words, int used) {
  PluralStep(s);
  s.setSlot(0, s.slot(0) + std::u16string(words));
  s.SourceIndex += used;
  Finish(s);
  return true;
}

// The owner's slot followed by the verb phrase of its number.
void AppendPhrase(State& s, std::u16string_view singular, std::u16string_view plural) {
  const bool many = PluralStep(s);
  s.setSlot(0, s.slot(0) + std::u16string(many ? plural : singular));
}

// The slot given the capitals of the source word and made plural when the
// word is plural, before a verb phrase is appended to it. (The rule list's
// own capitalisation helper lives in a layer above the analysers; this is
// the part of it that a possession phrase relies on.)
void CapitalsAndNumberOfTypedWord(State& s) {
  const std::u16string& typed = s.TypedWord;
  if (!typed.empty() && HasNoLowerCase(typed)) {
    s.setSlot(0, Upper(s.slot(0)));
    return;
  }
  if (BeginsWithCapital(typed)) {
    std::u16string slot = s.slot(0);
    if (!slot.empty()) slot[0] = UpperChar(slot[0]);
    s.setSlot(0, slot);
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    return;
  }
  if (s.CurrentClass <= kClassNoun && s.PluralFlag > 0) PluraliseEnglishNoun(s);
}

// Table A: possession read on the lower-case key. True when the procedure
// ends.
bool PossessionOnKey(State& s) {
  if (!Adessive(s.LookupKey)) return false;
  if (auto act101 = Rule(s, kAdessive, 101,
           [&] { return s.token(2) == u"on" && WordEndsIn(s.token(4), u" vaa vää ", 3); })) {
    s.PendingWord = u"with";
    return true;
  }
  if (auto act102 = Rule(s, kAdessive, 102, [&] { return s.token(2) == u"oli ollut"; })) {
    return FinishOwnerWith(s, u" had been", 2);
  }
  if (auto act103 = Rule(s, kAdessive, 103, [&] { return s.token(2) == u"ei ollut"; })) {
    return FinishOwnerWith(s, u" did not have", 2);
  }
  if (auto act104 = Rule(s, kAdessive, 104,
           [&] { return s.token(2) == u"on" && WordEndsIn(s.token(4), u" ava ävä ", 3); })) {
    s.PendingWord = u"with";
    return true;
  }
  return false;
}

// A perfect or negated "olla" as one token after the owner: the phrase, and
// the token emptied so that it is not translated again.
// A helper, not rows: a rule of five values (token, verb, two forms and its
// number), which no shared row type holds, called among the other rules.
bool PerfectToken(State& s, int rule, int next, std::u16string_view verb,
                  std::u16string_view singular, std::u16string_view plural) {
  const RuleAct rule_act = Rule(s, kAdessive, rule, [&] { return s.token(next) == verb; });
  if (!rule_act) return false;
  AppendPhrase(s, singular, plural);
  s.setToken(next, u"");
  Finish(s);
  return true;
}

// An adessive modifier before this adessive noun ("on big" + "house"): both
// become one slot that waits for one preposition.
void MergeAdessiveModifier(State& s) {
  const RuleScope acts207(s);
  if (!Rule(s, kAdessive, 207, [&] {
        return CodesEnd(s, u"05") && s.PreviousPendingWord == u"on" &&
               TrimView(s.slot(-1)).empty() && Adessive(s.token(-2));
      })) {
    return;
  }
  std::u16string previous = s.slot(-2);
  if (StartsWith(previous, u"on ")) previous = Mid(previous, 4);
  if (StartsWith(previous, u"the ")) previous = Mid(previous, 5);
  s.setSlot(-2, previous + u" " + s.slot(0));
  s.TargetIndex -= 2;
  DropLastCode(s);
}

// Table B: possession read on the word as typed. True when the procedure
// ends.
bool PossessionOnTypedWord(State& s) {
  if (auto act201 = Rule(s, kAdessive, 201, [&] { return s.token(2) == u"ei" && s.token(4) != u"ole"; })) {
    const std::u16string phrase = s.PluralFlag == 0 ? u"does not have" : u"do not have";
    CapitalsAndNumberOfTypedWord(s);
    s.setSlot(0, s.slot(0) + u" " + phrase);
    s.SourceIndex += 2;
    Finish(s);
    return true;
  }
  if (PerfectToken(s, 202, 2, u"on ollut", u" has been", u" have been")) return true;
  if (PerfectToken(s, 203, 2, u"ei ole ollut", u" has not been", u" have not been")) return true;
  if (PerfectToken(s, 204, 2, u"ei ole enää", u" no longer has", u" no longer have")) return true;
  // "ei ole" two words further on: the words between are translated in
  // their own turn.
  if (PerfectToken(s, 205, 6, u"ei ole", u" does not have", u" do not have")) return true;
  if (auto act206 = Rule(s, kAdessive, 206, [&] { return s.token(2) == u"ei ole"; })) {
    if (InRange([&] { return s.token(4) == u"varaa"; })) {
      PluralStep(s);
      s.setSlot(0, s.slot(0) + u" cannot afford");
      s.SourceIndex += 4;
    } else {
      AppendPhrase(s, u" hasn't", u" haven't");
      s.SourceIndex += 2;
    }
    Finish(s);
    return true;
  }
  MergeAdessiveModifier(s);
  if (auto act208 = Rule(s, kAdessive, 208, [&] { return TrimView(s.token(2)) == u"olevan"; })) {
    s.setToken(2, u"on");
  }
  if (auto act209 = Rule(s, kAdessive, 209, [&] { return true; })) s.PendingWord = u"on";
  // Before punctuation, or as the last word but one, the adessive waits
  // for "on".
  if (auto act210 = Rule(s, kAdessive, 210, [&] { return !TrimView(s.token(1)).empty(); })) return true;
  if (auto act211 = Rule(s, kAdessive, 211, [&] { return s.SourceIndex + 2 >= s.SourceTokenCount; })) {
    return true;
  }
  if (auto act212 = Rule(s, kAdessive, 212, [&] { return s.token(2) == u"ole"; })) {
    AppendPhrase(s, u" has", u" have");
    s.SourceIndex += 2;
    Finish(s);
    return true;
  }
  if (auto act213 = Rule(s, kAdessive, 213, [&] { return s.token(2) == u"on" && s.token(4) == u"voitu"; })) {
    return FinishOwnerWith(s, u" had", 4);
  }
  if (auto act214 = Rule(s, kAdessive, 214, [&] { return s.token(2) == u"oltava"; })) {
    // The owner stays plural for the rules after it.
    if (s.PluralFlag > 0) {
      PluraliseEnglishNoun(s);
      s.PluralFlag = 1;
    }
    s.setSlot(0, s.slot(0) + u" should have");
    s.SourceIndex += 2;
    Finish(s);
    return true;
  }
  return false;
}

// Table C: the preposition the word waits for.
void PrepositionRules(State& s) {
  const std::u16string token = s.token(0);
  const bool adessive = Adessive(token);
  // Vehicles.
  if (auto act301 = Rule(s, kAdessive, 301, [&] {
        return adessive && InWordList(u" auto juna lentokone laiva helikopteri ", s.Headword);
      })) {
    s.PendingWord = u"by";
  }
  if (auto act302 = Rule(s, kAdessive, 302, [&] { return adessive && InWordList(u" ei on ", s.token(2)); })) {
    s.PendingWord = u"on";
    if (InRange([&] { return s.token(4) == u"ikävä"; })) {
      s.PendingWord.clear();
      return;
    }
    if (token == u"kivillä") {
      s.PendingWord = u"with";
      return;
    }
  }
  if (auto act303 = Rule(s, kAdessive, 303, [&] {
        return adessive && s.TargetIndex > 2 && Right(s.slot(0), 4) == u"less" &&
               s.CurrentClass == kClassModifier;
      })) {
    s.PendingWord = u"with";
    return;
  }
  if (auto act304 = Rule(s, kAdessive, 304, [&] { return adessive && Right(token, 8) == u"murhalla"; })) {
    s.PendingWord = u"with";
    return;
  }
  // After another adessive, a slot that opens with its preposition keeps it.
  if (auto act305 = Rule(s, kAdessive, 305,
           [&] { return adessive && s.TargetIndex > 2 && Adessive(s.token(-2)); })) {
    for (const char16_t* p : {u"by", u"in", u"on", u"with"}) {
      if (StartsWith(s.slot(0), std::u16string(p) + u" ")) {
        s.PendingWord = p;
        return;
      }
    }
  }
  if (auto act306 = Rule(s, kAdessive, 306, [&] { return WordEndsIn(token, u" milla millä "); })) {
    s.PendingWord = u"in";
  }
  if (auto act307 = Rule(s, kAdessive, 307, [&] { return s.PendingWord == u"on"; })) {
    if (InRange([&] { return TrimView(s.token(2)).empty() && s.token(4) == u"ei ole ollut"; })) {
      const bool many = PluralStep(s);
      s.setSlot(0, s.slot(0) + (many ? u" have not had" : u" has not had"));
      s.CurrentClass = kClassOther;
      s.PendingWord.clear();
      s.SourceIndex += 4;
      return;
    }
    if (s.Headword == u"saari") return;
    ChooseAdessivePreposition(s);
    if (s.NumberWords.Has(s.slot(0))) s.PendingWord = u"by";
  }
  if (auto act308 = Rule(s, kAdessive, 308, [&] { return token == u"tiskillä"; })) s.PendingWord = u"at";
  if (auto act309 = Rule(s, kAdessive, 309, [&] { return s.slot(0) == u"table" && s.PendingWord == u"in"; })) {
    s.PendingWord = u"at";
  }
  if (auto act310 = Rule(s, kAdessive, 310,
           [&] { return Right(s.slot(0), 6) == u" table" && s.PendingWord == u"in"; })) {
    s.PendingWord = u"at";
  }
  if (auto act311 = Rule(s, kAdessive, 311, [&] {
        return WordEndsIn(token, u" kaasulla putkella raudalla eitsellä ") &&
               s.PendingWord == u"on";
      })) {
    s.PendingWord = u"with";
  }
  if (auto act312 = Rule(s, kAdessive, 312, [&] {
        return InWordList(u" alennuksilla nyrkillä vaijerilla haulikolla ", token) &&
               s.PendingWord == u"on";
      })) {
    s.PendingWord = u"with";
  }
}

}  // namespace

void TranslateAdessive(State& s) {
  if (auto act1 = Rule(s, kAdessive, 1, [&] { return s.token(2) == u"Ei"; })) s.setToken(2, u"ei");
  if (auto act2 = Rule(s, kAdessive, 2, [&] { return s.FoundFlag <= 0; })) return;
  s.LookupKey = Lower(s.token(0));
  if (PossessionOnKey(s)) return;
  if (Adessive(s.token(0)) && PossessionOnTypedWord(s)) return;
  PrepositionRules(s);
}

}  // namespace kelvor
