// Derived words of the -lainen family (the people of a place and what
// belongs to it), the vale- prefix, the -lais- compound whose rest is taken
// as typed, the re-keying from the typed token, and the place-name endings
// that follow it.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::unknown {

namespace {

using analyser::Ending;
using analyser::EndsIn;
using analyser::kGenitive;
using analyser::kKeep;
using analyser::kPlural;
using analyser::RunSuffixRules;
using analyser::SuffixRule;

// The -lainen family before the base-form finder's try of -lainen itself.
constexpr SuffixRule kPeopleOfPlace[] = {
    {.rule = 401,
     .list = u" ilevia ileviä ",
     .looks = {{6, u""}},
     .flags = kPlural,
     .word_class = kClassModifier},
    {.rule = 402,
     .list = u" laisia läisiä ",
     .looks = {{6, u""}, {7, u"i"}},
     .flags = kPlural,
     .word_class = kClassNoun,
     .after = u" resident"},
    {.rule = 403,
     .list = u" laiset läiset ",
     .looks = {{6, u""}, {7, u"i"}},
     .flags = kPlural,
     .word_class = kClassNoun,
     .after = u" person"},
    {.rule = 404,
     .list = u" laisen läisen ",
     .looks = {{6, u""}},
     .flags = kGenitive,
     .after = u" person"},
};

constexpr SuffixRule kResidentOfPlace[] = {
    {.rule = 406, .list = u" elainen eläinen ", .looks = {{7, u"i"}}, .after = u" resident"},
};

constexpr SuffixRule kResidentPartitive[] = {
    {.rule = 408,
     .list = u" laista läistä ",
     .looks = {{6, u""}},
     .word_class = kClassNoun,
     .after = u" resident"},
};

constexpr SuffixRule kEventAndFarm[] = {
    {.rule = 703,
     .list = u"tapahtumassa",
     .ending = Ending::kTail,
     .looks = {{12, u""}},
     .pending = u"in",
     .after = u" event"},
};

constexpr SuffixRule kFarmResidentSources[] = {
    {.rule = 706,
     .list = u" laistila läistila ",
     .looks = {{8, u""}, {9, u"i"}},
     .after = u" farm"},
    {.rule = 707,
     .list = u"eläisen",
     .ending = Ending::kTail,
     .looks = {{7, u"i"}},
     .flags = kGenitive,
     .after = u" resident"},
    {.rule = 708,
     .list = u"lähteiden",
     .ending = Ending::kTail,
     .looks = {{9, u""}},
     .flags = kPlural | kGenitive,
     .after = u" source"},
};

// A first part that is a -lainen adjective, or the place name before the
// infix, and the rest as typed (a hyphenated rest through the hyphenated-word
// handler).
bool LaisWithTypedRest(State& s, UnknownWordWork& w) {
  s.LookupKey = w.saved_word;
  w.work_position = Find(s.LookupKey, u"lais");
  if (w.work_position == 0) w.work_position = Find(s.LookupKey, u"läis");
  if (w.work_position == 0) return false;
  s.LookupKey = Left(s.LookupKey, w.work_position + 2) + u"nen";
  Trial first(s);
  if (!Look(s)) Look(s, 6);
  if (!Found(s)) return false;
  const std::u16string typed = Typed(s);
  s.LookupKey = Right(typed, Len(typed) - (w.work_position + 3));
  w.rest_word = s.LookupKey;
  if (!ReadRest(s)) {
    TakeBack(first);
    s.LookupKey = w.rest_word;
    return false;
  }
  s.LookupKey = w.rest_word;
  if (auto act602 = Rule(s, kUnknownWordProc, 602,
           [&] { return s.CurrentClass == kClassOther && Contains(s.slot(0), u" "); })) {
    if (MovePreposition(s, u" with ")) s.setSlot(0, StripArticles(s.slot(0)));
  }
  Join(s);
  return true;
}

// A first part in the genitive -sen of a word in -nen, and the rest after it.
bool SenCompound(State& s, UnknownWordWork& w) {
  w.work_position = Find(s.LookupKey, u"sen");
  if (w.work_position == 0) return false;
  s.LookupKey = Left(s.LookupKey, w.work_position - 1) + u"nen";
  w.work_position += 2;
  Trial first(s);
  if (!Look(s)) return false;
  s.FoundFlag = 0;
  s.LookupKey = Right(w.saved_word, Len(w.saved_word) - w.work_position);
  if (!Look(s) && EndsWith(s.LookupKey, u"n") && Look(s, 1)) s.setGenitive(0, 1);
  if (!Found(s)) {
    TakeBack(first);
    return false;
  }
  Join(s);
  return true;
}

}  // namespace

bool ValeAndLainenFamily(State& s, UnknownWordWork& w) {
  if (auto act40001 = Rule(s, kUnknownWordProc, 40001, [&] { return Contains(s.LookupKey, u" "); })) return true;
  if (auto act40002 = Rule(s, kUnknownWordProc, 40002, [&] { return Len(s.LookupKey) < 7; })) return true;
  s.PumpEvents();
  w.saved_word = s.LookupKey;

  // vale- ("fake") in front of a rest the dictionary or the analyser reads.
  if (auto act40004 = Rule(s, kUnknownWordProc, 40004, [&] { return Left(s.LookupKey, 4) == u"vale"; })) {
    s.LookupKey = Mid(s.LookupKey, 5);
    Trial rest(s);
    if (!Look(s)) Analyse(s);
    if (Found(s)) {
      s.setSlot(0, u"fake " + s.slot(0));
      return true;
    }
    TakeBack(rest);
  }
  s.LookupKey = w.saved_word;

  if (RunSuffixRules(s, kPeopleOfPlace, kUnknownWordProc)) return true;
  // The people of a place in the genitive plural: the place name (or the
  // stem itself when the dictionary lacks it) + " resident".
  if (auto act405 = Rule(s, kUnknownWordProc, 405,
           [&] { return EndsIn(s.LookupKey, u" laisten läisten ", Ending::kIn, 7); })) {
    if (Look(s, 7) || Look(s, 8, u"i")) {
      Head(s, u" resident");
    } else {
      const RuleScope acts40501(s);
      Rule(s, kUnknownWordProc, 40501, [] { return true; });
      s.FoundFlag = 1;
      s.appendSlot(Left(s.LookupKey, Len(s.LookupKey) - 7) + u" resident");
    }
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    s.PluralFlag = 1;
    return true;
  }
  if (RunSuffixRules(s, kResidentOfPlace, kUnknownWordProc)) return true;
  if (auto act407 = Rule(s, kUnknownWordProc, 407,
           [&] { return EndsIn(s.LookupKey, u" lainen läinen ", Ending::kIn, 6); })) {
    if (Look(s, 6)) {
      Head(s, u" resident");
      return true;
    }
    // A lower-case -lainen word whose base form is a name that its
    // translation keeps (a place name).
    if (!BeginsWithCapital(Typed(s))) {
      Trial candidate(s);
      FindNounBaseForm(s, 5, 6, u"");
      if (auto act40702 = Rule(s, kUnknownWordProc, 40702, [&] { return Found(s) && s.slot(0) == s.Headword; })) {
        Head(s, u" resident");
        return true;
      }
      if (Found(s)) TakeBack(candidate);
    }
    s.LookupKey = w.saved_word;
  }
  return RunSuffixRules(s, kResidentPartitive, kUnknownWordProc);
}

bool TypedRestAndRekeying(State& s, UnknownWordWork& w) {
  const bool joined = LaisWithTypedRest(s, w);
  if (auto act601 = Rule(s, kUnknownWordProc, 601, [&] { return joined; })) return true;
  // The key is read again from the token; words stand at odd slots, so a
  // word slot left by an earlier analysis gets a blank separator after it.
  s.LookupKey = Lower(Typed(s));
  s.CompoundPartFlag = 1;
  w.word_start_slot = s.TargetIndex + 1;
  if (auto act603 = Rule(s, kUnknownWordProc, 603, [&] { return s.TargetIndex > 0 && s.TargetIndex % 2 == 1; })) {
    s.appendSlot(u" ");
  }
  return false;
}

bool PlaceNameEndings(State& s, UnknownWordWork& w) {
  // The adessive of a -lainen word after a name: the name as typed, "on".
  for (const auto& [number, ending] : {std::pair{701, u"ilaisella"}, std::pair{702, u"laisella"}}) {
    const std::u16string_view cut(ending);
    if (auto rule_act = Rule(s, kUnknownWordProc, number, [&] { return EndsWith(s.LookupKey, cut); })) {
      const std::u16string typed = Typed(s);
      s.FoundFlag = 1;
      s.appendSlot(Left(typed, Len(typed) - Len(cut)));
      s.CurrentClass = kClassName;
      s.PendingWord = u"on";
      return true;
    }
  }
  if (RunSuffixRules(s, kEventAndFarm, kUnknownWordProc)) return true;
  const bool joined = SenCompound(s, w);
  if (auto act705 = Rule(s, kUnknownWordProc, 705, [&] { return joined; })) return true;
  return RunSuffixRules(s, kFarmResidentSources, kUnknownWordProc);
}

}  // namespace kelvor::unknown
