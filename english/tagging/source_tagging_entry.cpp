// The opening rules of the English source-word analysis: the word's form is
// normalised (hyphens, -ie's and -ies plurals, "-aged" numbers, "up into"),
// "including" is translated, name tokens that are also English words are
// kept as names, "will" gives way to its verb, and irregular past forms are
// looked up through their base form.
#include "english/lookup/hyphenated.h"
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// Capitalised tokens that are personal names although they are also English
// words: a given name that is a common noun, a given name that is an
// adjective, a surname that is a noun.
constexpr std::u16string_view kNameAlsoNoun = u"Jack";
constexpr std::u16string_view kNameAlsoAdjective = u"Frank";
constexpr std::u16string_view kSurnameAlsoNoun = u"Baker";

// A hyphenated word: whole, as a plural, without its hyphens.
bool HyphenatedForms(State& s) {
  if (auto act103 = Rule(s, kProc, 103, [&] { return Contains(s.LookupKey, u"-"); })) {
    if (LookUpPlain(s)) return true;
    if (EndsWith(s.LookupKey, u"s") && LookUpPlain(s, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return true;
    }
    s.LookupKey = ReplaceAll(s.LookupKey, u"-", u"");
    if (LookUpPlain(s)) return true;
    if (EndsWith(s.LookupKey, u"s") && LookUpPlain(s, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return true;
    }
    s.LookupKey = Lower(s.token(0));
  }
  return false;
}

}  // namespace

bool EntryRules(Tagging& t) {
  State& s = t.s;
  if (s.PreviousHeadword.find(u'\n') != std::u16string::npos) {
    s.PreviousHeadword = ReplaceAll(s.PreviousHeadword, u"\n", u"");
  }
  if (HyphenatedForms(s)) return true;
  if (auto act104 = Rule(s, kProc, 104, [&] { return EndsWith(s.LookupKey, u"ie's"); })) {
    if (LookUpPlain(s, Accept::kAny, 4, u"y")) {
      s.setGenitive(0, 1);
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act105 = Rule(s, kProc, 105, [&] { return EndsWith(s.LookupKey, u"ies"); })) {
    if (LookUpPlain(s, Accept::kAny, 3, u"y")) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act106 = Rule(s, kProc, 106,
           [&] { return CodesEnd(s, u"6101") && EndsWith(s.LookupKey, u"ing"); })) {
    if (LookUpPlain(s)) return true;
  }
  if (auto act107 = Rule(s, kProc, 107,
           [&] { return !CodesEnd(s, u"95") && s.TargetIndex > 1 && s.slot(-1) == u"olla"; }))
    SetCodeAt(s, s.TargetIndex - 1, u"95");
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return !s.LookupKey.empty() && IsDigit(s.LookupKey[0]) && EndsWith(s.LookupKey, u"-aged");
      })) {
    AppendWord(s, Left(s.LookupKey, Len(s.LookupKey) - 5) + u"-vuotiaat", kClassPhrase);
    return true;
  }
  if (auto act109 = Rule(s, kProc, 109, [&] { return s.LookupKey == u"up" && s.token(2) == u"into"; })) {
    s.SourceIndex += 2;
    s.setToken(0, u"to");
    s.LookupKey = u"to";
  }
  if (auto act110 = Rule(s, kProc, 110, [&] { return s.LookupKey == u"including"; })) {
    AppendWord(s, u"mukaan lukien", kClassPhrase);
    return true;
  }
  return false;
}

bool NameAndIrregularVerbRules(Tagging& t) {
  State& s = t.s;
  if (auto act201 = Rule(s, kProc, 201, [&] { return s.token(0) == kNameAlsoNoun; })) {
    AppendWord(s, s.token(0), kClassName);
    return true;
  }
  // "will" gives no slot: the verb after it is the word from here on.
  if (auto act202 = Rule(s, kProc, 202, [&] { return s.LookupKey == u"will" && !s.token(2).empty(); })) {
    s.SourceIndex += 2;
    s.LookupKey = Lower(s.token(0));
  }
  s.setTypedWord(s.token(0));
  AssignLower(s.LookupKey, s.TypedWord);
  s.IrregularFormKind = 0;
  if (auto act204 = Rule(s, kProc, 204, [&] { return Contains(s.LookupKey, u"-"); })) {
    s.FoundFlag = 0;
    if (const Finish said = TranslateHyphenatedEnglish(s); said != Finish::kGoOn) t.answer = said;
    if (s.FoundFlag > 0) return true;
  }
  // A name's code counts as a noun's for the context rules.
  ReplaceCodes(s, u"02", u"01");
  for (const auto& [rule, name, cls] : {std::tuple{206, u"Hull", kClassNoun},
                                        std::tuple{207, kNameAlsoAdjective.data(), kClassNoun},
                                        std::tuple{208, kSurnameAlsoNoun.data(), kClassNoun}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, name = name] { return s.token(0) == name; })) {
      AppendWord(s, s.token(0), cls);
      return true;
    }
  }
  const IrregularVerbTable& verbs = s.IrregularVerbList;
  // Unlike 209 and 20902, which read every irregular past form as its verb: a
  // participle that ends the clause after a form of "be" says how the
  // subject is, and a word the dictionary also has as an adjective is that
  // adjective ("The streets were wet": "Kadut olivat märkiä", where the
  // passive "Kadut kasteltiin" says someone watered them). Before "by" it is
  // the passive; "born" is left to its own readings, and so is an adjective
  // in -llinen, which says what kind a thing is, not how it is ("written":
  // "kirjallinen").
  if (auto act90082 = Rule(s, kProc, 90082, [&] {
        return InWordList(u" is are was were am be been ", LowerCased(s.token(-2))) &&
               (verbs.FindParticiple(s.LookupKey) > 0 || verbs.FindPastForm(s.LookupKey) > 0) &&
               s.LookupKey != u"born" &&
               (s.SourceIndex + 2 > s.SourceTokenCount ||
                InWordList(u" and but ", LowerCased(s.token(2))));
      })) {
    Trial trial(s);
    if (LookUpAs(s, kAsModifier, Accept::kModifier) && !EndsWith(s.slot(0), u"llinen"))
      return t.End(Finish::kLeave);
    trial.Undo();
  }
  // Added: in a question opened by a question word and "do", "does" or
  // "did", the word after the subject is the question's verb ("Where does
  // your brother live?": "asua"), where the readings chosen from its
  // neighbours gave an adjective or a noun ("Missä sinun veljesi suora?");
  // a word in -s after "do" is a plural noun, no verb ("two tickets"); the
  // word that closes the question after "this" or "that" is the verb, the
  // demonstrative its subject ("What does this mean?").
  if (auto act90083 = Rule(s, kProc, 90083, [&] {
        const bool after_demonstrative = s.SourceIndex + 2 >= s.SourceTokenCount &&
                                         InWordList(u" this that ", LowerCased(s.token(-2)));
        return s.sentenceIsQuestion() && s.SourceIndex >= 7 &&
               (!EndsWith(s.LookupKey, u"s") || EndsWith(s.LookupKey, u"ss")) &&
               InWordList(u" where when what why how ", LowerCased(s.tokenAt(1))) &&
               (after_demonstrative ||
                !InWordList(u" do does did a an the my your his her its our their this that ",
                            LowerCased(s.token(-2)))) &&
               (InWordList(u" do does did ", LowerCased(s.token(-4))) ||
                (InWordList(u" do does did ", LowerCased(s.token(-6))) &&
                 InWordList(u" a an the my your his her its our their this that ",
                            LowerCased(s.token(-4)))));
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  // Added ahead of 209, which reads every irregular past form as the past: a
  // past form that is also the verb's base form ("cost", "put") is the base
  // form after a modal, "to" or "do" ("Does it cost", "Did you put"), as 90089
  // has it for a participle; read as the past it gave "Tehdä se maksoi".
  if (auto act90057 = Rule(s, kProc, 90057, [&] {
        return verbs.FindPastForm(s.LookupKey) > 0 && verbs.FindBaseForm(s.LookupKey) > 0 &&
               AfterModal(s);
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) {
      s.VerbForm = 0;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act209 = Rule(s, kProc, 209, [&] { return verbs.FindPastForm(s.LookupKey) > 0; }))
    LemmatiseIrregularVerb(s, t.IrregularVerbForm);
  const bool participle = verbs.FindParticiple(s.LookupKey) > 0;
  const bool base_form_here = participle && verbs.FindBaseForm(s.LookupKey) > 0 &&
                              !InRange([&] { return !AfterModal(s); });
  // Departs from 20902, which reads every listed participle as the participle: one that is also the verb's base form is the base form after a modal, "to" or "do", and where the look back for one runs out of the sentence ("I will come": "Minä tulen", "They run fast": "He juoksevat nopean", where 20902 gave "Minä tulin", "He juoksivat nopean"); after "have" it stays the participle ("had become").
  if (auto act90089 = Rule(s, kProc, 90089, [&] { return base_form_here; })) {
    // The word goes on as the base form: nothing to lemmatise.
  } else if (auto act20902 = Rule(s, kProc, 20902, [&] { return participle; })) {
    LemmatiseIrregularVerb(s, t.IrregularVerbForm);
  }
  if (auto act20903 = Rule(s, kProc, 20903, [&] { return t.IrregularVerbForm > 0; })) {
    if (LookUpAs(s, kAsVerb)) {
      s.VerbForm = t.IrregularVerbForm;
      return t.End(Finish::kLeave);
    }
  }
  return false;
}

}  // namespace kelvor::entag
