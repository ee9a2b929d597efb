// Single fixed words, most of them Finnish, after the late fallbacks.
#include "driver/dispatcher/steps.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordFixedWords";

// Given names and a surname that are also common Finnish words, kept as
// written.
constexpr std::u16string_view kNameAlsoNounForm = u"Ilona";  // also "as joy"
constexpr std::u16string_view kSurnameAlsoNoun = u"Kivi";    // also "stone"
constexpr std::u16string_view kNameAlsoNoun = u"Satu";       // also "fairy tale"

}  // namespace

Finish FixedWords(Word& w) {
  State& s = w.s;
  const std::u16string token = Token(s);
  const std::u16string& key = s.LookupKey;
  if (auto act51 = Rule(s, kProc, 51, [&] { return key == u"paavi"; })) s.PopeMentioned = 1;
  if (auto act52 = Rule(s, kProc, 52, [&] { return key == u"stt:lle"; })) {
    Append(s, u"Finland information office", kClassName);
    s.PendingWord = u"to";
    return Finish::kLeave;
  }
  if (auto act53 = Rule(s, kProc, 53, [&] { return token == u"Kuussa" && s.TargetIndex > 1; })) {
    Append(s, u"on the moon", kClassOther);
    return Finish::kLeave;
  }
  if (auto act54 = Rule(s, kProc, 54, [&] { return token == kNameAlsoNounForm; })) {
    Append(s, token, kClassName);
    return Finish::kLeave;
  }
  if (auto act55 = Rule(s, kProc, 55, [&] { return token == kSurnameAlsoNoun; })) {
    Append(s, token, kClassName);
    return Finish::kLeave;
  }
  if (auto act56 = Rule(s, kProc, 56, [&] { return key == u"jos"; })) {
    Append(s, u"if", kClassPhrase);
    return Finish::kHandled;
  }
  if (auto act57 = Rule(s, kProc, 57, [&] { return key == u"x:ssä"; })) {
    Append(s, u"in the x app", kClassOther);
    return Finish::kLeave;
  }
  if (auto act58 = Rule(s, kProc, 58, [&] { return key == u"usu"; })) {
    Append(s, u"USU", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act59 = Rule(s, kProc, 59, [&] { return key == u"t-paidan"; })) {
    AppendGenitive(s, u"T-shirt", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act60 = Rule(s, kProc, 60, [&] { return key == u"wck"; })) {
    Append(s, u"WCK", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act61 = Rule(s, kProc, 61, [&] { return key == u"messun" && s.PopeMentioned > 0; })) {
    AppendGenitive(s, u"mass", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act62 = Rule(s, kProc, 62, [&] { return key == u"oslo"; })) {
    Append(s, u"oslo", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act63 = Rule(s, kProc, 63, [&] { return Len(key) >= 9 && Right(key, 9) == u"-metrinen"; })) {
    s.LookupKey = Left(key, Len(key) - 9) + u" metre";
    Append(s, s.LookupKey, kClassModifier);
    return Finish::kLeave;
  }
  if (auto act64 = Rule(s, kProc, 64, [&] { return token == u"Like"; })) {
    Append(s, u"aivan kuin", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act65 = Rule(s, kProc, 65, [&] { return token == kNameAlsoNoun; })) {
    Append(s, token, kClassNoun);
    return Finish::kLeave;
  }
  if (auto act66 = Rule(s, kProc, 66, [&] { return token == u"F-16-hävittäjä"; })) {
    Append(s, u"F16 fighter plane", kClassNoun);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
