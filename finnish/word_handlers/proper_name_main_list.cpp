// The later rules of the proper-name handler: signed numbers, percentages,
// listed abbreviations, numbers with colon case endings, month prefixes,
// plural and participle forms, whole words, colon endings, first names and
// the hand-over of a -va/-vä participle to the "must" rewrite.
#include <tuple>

#include "core/ustr.h"
#include "finnish/word_handlers/personal_names.h"
#include "finnish/word_handlers/proper_name_steps.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::proper {

namespace {

constexpr const char* kProc = "TranslateProperName";

const std::u16string& Token(const State& s) { return s.tokenRefRel(0); }

bool Found(State& s, int cut, const char16_t* ending) {
  LookUpWord(s, cut, ending);
  return s.FoundFlag > 0;
}

// Signed numbers, percentages, listed abbreviations and fixed tokens.
bool FixedTokenRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return NumericValue(s.LookupKey) > 0 && StartsWith(s.token(2), u"ast") &&
               s.SourceIndex > 1 && s.token(-1) == u" -";
      })) {
    s.setSlot(0, u" ");
    Answer(s, u"-" + s.LookupKey, kClassModifier);
    return true;
  }
  if (auto act402 = Rule(s, kProc, 402, [&] { return NumericValue(s.LookupKey) > 0 && s.token(2) == u"%"; })) {
    s.setToken(2, Token(s) + u"%");
    StepOn(s);
  }
  if (auto act403 = Rule(s, kProc, 403, [&] { return StartsWith(Token(s), u"tammi-"); })) {
    s.setToken(0, ReplaceAll(Token(s), u"tammi-", u"tammikuu-"));
  }
  s.LookupKey = Lower(Token(s));
  const std::u16string token = Token(s);
  struct Fixed {
    int rule;
    bool (*test)(const State&, const std::u16string&);
    const char16_t* answer;  // nullptr: the token itself
    int word_class;
    Extras extras;
  };
  const Fixed fixed[] = {
      {405,
       [](const State&, const std::u16string& t) {
         return InWordList(u" TAK RAU ALT YTN OP CAA CNN PAM EIT TTP IPCR ", t);
       },
       nullptr,
       2,
       {}},
      {406, [](const State&, const std::u16string& t) { return t == u"vkk"; }, nullptr, 2, {}},
      {407,
       [](const State& st, const std::u16string& t) {
         return t == u"Kolarissa" && st.SourceIndex > 2;
       },
       u"Kolari",
       2,
       {}},
      {408, [](const State&, const std::u16string& t) { return t == u"hyökännyt kimppuun"; },
       u"attack", 3, Extras{.past_participle = true}},
      {409, [](const State&, const std::u16string& t) { return t == u"olivat"; }, u"were", 8, {}},
      {410, [](const State&, const std::u16string& t) { return t == u"Istuin"; }, u"I sat", 8, {}},
      {411,
       [](const State&, const std::u16string& t) { return t == names::kThreeLetterSurname; },
       nullptr,
       2,
       {}},
      {412,
       [](const State&, const std::u16string& t) { return t == names::kTwoLetterSurname; },
       nullptr,
       2,
       {}},
  };
  for (const Fixed& f : fixed) {
    if (auto rule_act = Rule(s, kProc, f.rule, [&] { return f.test(s, token); })) {
      Answer(s, f.answer != nullptr ? std::u16string(f.answer) : token, f.word_class, f.extras);
      return true;
    }
  }
  if (auto act41202 = Rule(s, kProc, 41202, [&] { return InWordList(u" de la ", s.LookupKey); })) {
    Answer(s, s.LookupKey, kClassName);
    return true;
  }
  if (auto act413 = Rule(s, kProc, 413, [&] { return token == u"Varmaan"; })) {
    Answer(s, u"Varma", kClassName, Extras{.genitive = true});
    return true;
  }
  if (auto act414 = Rule(s, kProc, 414, [&] { return token == u"vanhempaa" && s.token(1) != u" "; })) {
    Answer(s, u"parent", kClassNoun, Extras{.plural = true});
    return true;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return s.LookupKey == u"vuoroa" && s.SourceIndex > 2 && NumericValue(s.token(-2)) > 0;
      })) {
    Answer(s, u"shift", kClassNoun, Extras{.plural = true});
    return true;
  }
  return false;
}

// Numbers with colon case endings, listed tokens, month halves, and the key
// cleaned of full stops and the "yo-" prefix.
bool ColonNumberRules(State& s) {
  const std::u16string key = s.LookupKey;
  const bool digit_first = IsDigit(CharAt(key, 1).c_str()[0]);
  struct NameEndingRow {
    int rule;
    const char16_t* list;
    long length;
    bool needs_digit;
    int word_class;
    const char16_t* pending;
  };
  for (const NameEndingRow& e : {NameEndingRow{501, u" :aa :ää ", 3, true, 5, nullptr},
                                 NameEndingRow{502, u" :lla :llä ", 4, true, 5, u"by"},
                                 NameEndingRow{503, u" :lta :ltä ", 4, true, 5, u"from"},
                                 NameEndingRow{504, u" :tta :ttä ", 4, true, 5, nullptr},
                                 NameEndingRow{505, u" :ssa :ssä ", 4, false, 2, u"in"},
                                 NameEndingRow{506, u" :een ", 4, true, 5, u"to"},
                                 NameEndingRow{507, u" :ään ", 4, true, 5, u"to"}}) {
    if (auto rule_act = Rule(s, kProc, e.rule, [&] {
          return InWordList(e.list, Right(key, e.length)) && (digit_first || !e.needs_digit);
        })) {
      Answer(s, Left(key, Len(key) - e.length), e.word_class, Extras{.pending = e.pending});
      return true;
    }
  }
  if (auto act508 = Rule(s, kProc, 508, [&] { return InWordList(names::kListedTokens, Token(s)); })) {
    Answer(s, Token(s), kClassName);
    return true;
  }
  if (auto act50802 = Rule(s, kProc, 50802, [&] { return key == u"ap"; })) {
    Answer(s, u"associated press", kClassName);
    return true;
  }
  if (auto act509 = Rule(s, kProc, 509, [&] { return key == u"elo" && StartsWith(s.token(1), u"-"); })) {
    Answer(s, u"August", kClassName);
    return true;
  }
  if (auto act510 = Rule(s, kProc, 510, [&] { return key == u"touko" && StartsWith(s.token(1), u"-"); })) {
    Answer(s, u"May", kClassName);
    return true;
  }
  if (auto act511 = Rule(s, kProc, 511, [&] { return InWordList(u" vihr vihr. ", key); })) {
    Answer(s, u"Green", kClassPhrase);
    return true;
  }
  if (auto act512 = Rule(s, kProc, 512, [&] { return EndsWith(key, u"."); })) {
    s.LookupKey = ReplaceAll(key, u".", u"");
    s.setToken(0, s.LookupKey);
  }
  if (auto act513 = Rule(s, kProc, 513, [&] { return StartsWith(s.LookupKey, u"yo-"); })) {
    s.LookupKey = ReplaceAll(s.LookupKey, u"yo-", u"yliopisto-");
    s.setToken(0, s.LookupKey);
  }
  return false;
}

// Counted genitives, plural forms, clock hours, month prefixes and the
// -ttava/-ttävä obligation.
bool NumberAndEndingRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] { return s.LookupKey == u"3:n" && s.SourceIndex > 2; })) {
    s.setSlot(-1, s.slot(-1) + u" 3");
    s.setGenitive(-1, 1);
    StepOn(s);
  }
  if (auto act602 = Rule(s, kProc, 602,
           [&] { return Contains(u" via viä ", Right(s.LookupKey, 3)) && Found(s, 1, u""); })) {
    s.PluralFlag = 1;
    return true;
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return InWordList(u" vat vät ", Right(s.LookupKey, 3)) && s.SourceIndex > 2 &&
               Len(s.LookupKey) > 5;
      })) {
    if (Found(s, 0, u"")) return true;
    if (InRange([&] { return !EndsWith(s.token(2), u"t") && s.PreviousPluralFlag == 0; }) &&
        Found(s, 1, u"")) {
      return true;
    }
    if (InRange([&] { return EndsWith(s.token(-2), u"t") && s.PreviousClass < kClassVerb; }) &&
        Found(s, 3, u"a")) {
      return true;
    }
    if (InRange([&] { return EndsWith(s.token(2), u"t"); }) && Found(s, 1, u"")) return true;
  }
  if (auto act604 = Rule(s, kProc, 604,
           [&] { return s.LookupKey == u"noin" && EndsWith(s.token(2), u":een"); })) {
    Answer(s, u"to about " + ReplaceAll(s.token(2), u":een", u""), kClassOther);
    s.SourceIndex += 2;
    return true;
  }
  for (const auto& [number, length, lead] :
       {std::tuple{605, 1L, u"at 0"}, std::tuple{606, 2L, u"at "}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, length = length] {
          return s.LookupKey == u"kello" && NumericValue(s.token(2)) > 0 &&
                 Len(s.token(2)) == length;
        })) {
      Answer(s, lead + s.token(2) + u":00", kClassPhrase);
      s.SourceIndex += 2;
      return true;
    }
  }
  for (const auto& [number, prefix, month] :
       {std::tuple{607, u"elo-", u"elokuu"}, std::tuple{608, u"heinä-", u"heinäkuu"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, prefix = prefix] { return StartsWith(s.LookupKey, prefix); })) {
      const std::u16string stem = Left(prefix, Len(prefix) - 1);
      s.LookupKey = ReplaceAll(s.LookupKey, stem, month);
      s.setToken(0, s.LookupKey);
      s.setTypedWord(s.LookupKey);
    }
  }
  const long auxiliary = FindCode(s, u"95");
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return InWordList(u" ttava ttävä ", Right(s.LookupKey, 5)) && auxiliary > 0 &&
               Found(s, 4, u"a");
      })) {
    if (s.CurrentClass == kClassVerb) {
      s.setSlotAt(static_cast<int>(auxiliary), u"must");
      SetCodeAt(s, static_cast<int>(auxiliary), u"88");
      return true;
    }
    s.FoundFlag = 0;
    --s.TargetIndex;
  }
  return false;
}

// Whole words, colon endings, domains, Roman numerals and "a fix".
bool WholeWordRules(State& s) {
  const std::u16string& typed = s.TypedWord;
  const std::u16string& key = s.LookupKey;
  if (auto act701 = Rule(s, kProc, 701, [&] { return typed == u"x-tilillään"; })) {
    Answer(s, u"in his x account", kClassPhrase);
    return true;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] { return typed == names::kNounMaleName; })) {
    Answer(s, typed, kClassName);
    return true;
  }
  if (auto act703 = Rule(s, kProc, 703, [&] { return typed == names::kVerbGenitiveName; })) {
    Answer(s, Left(typed, Len(typed) - 1), kClassName, Extras{.genitive = true});
    return true;
  }
  if (auto act704 = Rule(s, kProc, 704, [&] { return typed == u"Maahan"; })) {
    Answer(s, u"Earth", kClassName, Extras{.pending = u"to"});
    return true;
  }
  if (auto act705 = Rule(s, kProc, 705, [&] { return key == u"alvin"; })) {
    Answer(s, u"VAT", kClassName, Extras{.genitive = true});
    return true;
  }
  if (auto act706 = Rule(s, kProc, 706, [&] { return key == u"sanoo"; })) {
    Answer(s, u"says", kClassPhrase);
    return true;
  }
  if (auto act707 = Rule(s, kProc, 707, [&] { return key == u"kertoo"; })) {
    Answer(s, u"tells", kClassPhrase);
    return true;
  }
  if (auto act708 = Rule(s, kProc, 708, [&] { return typed == names::kNounSurname; })) {
    Answer(s, typed, kClassName);
    return true;
  }
  if (auto act709 = Rule(s, kProc, 709, [&] { return InWordList(u" :a :ä ", Right(key, 2)); })) {
    Answer(s, Left(key, Len(key) - 2), kClassModifier);
    return true;
  }
  if (auto act710 = Rule(s, kProc, 710, [&] { return InWordList(u" :ta :tä ", Right(key, 3)); })) {
    Answer(s, Left(key, Len(key) - 3), kClassModifier);
    return true;
  }
  if (auto act711 = Rule(s, kProc, 711, [&] { return InWordList(u" .fi ", Right(key, 3)); })) {
    Answer(s, typed, kClassPhrase);
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] { return InWordList(u" i ii iii iv v vi vii viii ix x ", key); })) {
    Answer(s, Token(s), kClassName);
    return true;
  }
  // "a fix" in a Finnish text is the repair: the current word becomes it.
  if (auto act713 = Rule(s, kProc, 713,
           [&] { return key == u"fix" && s.SourceIndex > 2 && s.token(-2) == u"a"; })) {
    s.setToken(0, u"korjaus");
    s.LookupKey = u"korjaus";
  }
  for (const auto& [number, ending, pending] :
       {std::tuple{714, u":lle", u"to"}, std::tuple{715, u":sta", u"from"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, ending = ending] { return EndsWith(s.LookupKey, ending); })) {
      Answer(s, Left(typed, Len(typed) - 4), kClassName, Extras{.pending = pending});
      s.FoundFlag = 2;
      return true;
    }
  }
  if (auto act716 = Rule(s, kProc, 716, [&] { return EndsWith(s.LookupKey, u":n"); })) {
    Answer(s, Left(typed, Len(typed) - 2), kClassName, Extras{.genitive = true});
    s.FoundFlag = 2;
    return true;
  }
  return false;
}

// First names, fixed words, brackets, "M/S" and the -va/-vä participle.
void LastRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] { return InWordList(names::kSingerNames, s.TypedWord); })) {
    s.TrackedPossessive = u"her";
  }
  for (const auto& [number, list, possessive] :
       {std::tuple{802, &s.MaleFirstNames, u"his"}, std::tuple{803, &s.FemaleFirstNames, u"her"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, list = list] { return InWordList(*list, s.LookupKey); })) {
      s.TrackedPossessive = possessive;
      Answer(s, s.TypedWord, kClassName);
      return;
    }
  }
  if (auto act804 = Rule(s, kProc, 804, [&] { return s.LookupKey == u"oleva"; })) StepOn(s);
  struct ComparedAnswerRow {
    int rule;
    const char16_t* compared;
    bool on_key;
    const char16_t* answer;
    int word_class;
    Extras extras;
    const char16_t* possessive;
  };
  const ComparedAnswerRow rows[] = {
      {805, u"Muista", false, u"remember", 3, {}, nullptr},
      {80502, u"T-paita", false, u"T-shirt", 1, {}, nullptr},
      {80503, names::kLastSurname, false, names::kLastSurname, 2, {}, nullptr},
      {80504, u"x:ssä", true, u"X", 2, Extras{.pending = u"in"}, nullptr},
      {80505, u"eu:ssa", true, u"EU", 2, Extras{.pending = u"in"}, nullptr},
      {80506, names::kAdjectiveFemaleName, false, names::kAdjectiveFemaleName, 2, {}, u"her"},
      {80507, names::kFemaleNameVariant, false, names::kFemaleNameWritten, 2, {}, u"her"},
      {80508, names::kLastNounMaleName, false, names::kLastNounMaleName, 2, {}, nullptr},
  };
  for (const ComparedAnswerRow& r : rows) {
    if (auto rule_act = Rule(s, kProc, r.rule, [&] { return (r.on_key ? s.LookupKey : Token(s)) == r.compared; })) {
      if (r.possessive != nullptr) s.TrackedPossessive = r.possessive;
      Answer(s, r.answer, r.word_class, r.extras);
      return;
    }
  }
  if (auto act806 = Rule(s, kProc, 806, [&] { return Contains(Token(s), u"-on-"); })) {
    Answer(s, Token(s), kClassName);
    return;
  }
  if (auto act807 = Rule(s, kProc, 807, [&] { return EndsWith(Token(s), u")"); })) {
    // The parenthesis goes in front of the separator, which keeps what it
    // held (its blank, or a comma that followed the parenthesis).
    s.setToken(0, ReplaceAll(Token(s), u")", u""));
    s.prependToSeparator(u")");
  }
  if (auto act808 = Rule(s, kProc, 808, [&] { return Token(s) == u"M" && s.token(2) == u"S"; })) {
    s.setToken(2, u"M/S");
    s.SourceIndex += 2;
  }
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return s.LookupKey == u"on" && s.token(1) != u" " &&
               InWordList(u" va vä ", Right(s.token(2), 2));
      })) {
    Answer(s, u"is", kClassAuxiliary);
    return;
  }
  if (auto act810 = Rule(s, kProc, 810,
           [&] { return InWordList(u" va vä ", Right(s.LookupKey, 2)) && s.SourceIndex > 2; })) {
    RewriteParticipleAsMust(s);
  }
}

}  // namespace

void Answer(State& s, std::u16string_view text, int word_class, Extras extras) {
  s.FoundFlag = 1;
  s.appendSlot(text);
  s.CurrentClass = word_class;
  if (extras.genitive) s.setGenitive(0, 1);
  if (extras.pending != nullptr) s.PendingWord = extras.pending;
  if (extras.plural) s.PluralFlag = 1;
  if (extras.past_participle) s.VerbForm = 2;
}

void StepOn(State& s) {
  s.SourceIndex += 2;
  s.LookupKey = Lower(s.tokenRefRel(0));
}

void MainListLaterRules(State& s) {
  if (FixedTokenRules(s) || ColonNumberRules(s) || NumberAndEndingRules(s) || WholeWordRules(s)) {
    return;
  }
  LastRules(s);
}

}  // namespace kelvor::proper
