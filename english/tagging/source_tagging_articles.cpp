// Readings chosen by the words around the word: a verb before an article or
// after "who", a modifier or noun after an article, continuous forms after
// an auxiliary, plural nouns in a row; then the readings that a Finnish modal
// or auxiliary already in the output, a form of "be", a possessive or a
// preposition call for.
#include "english/dialogue_tags.h"
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// The lists are literals, answered from their sets.
template <size_t N>
bool Before(const State& s, const char16_t (&list)[N]) {
  return InWordList(list, s.token(2));
}
template <size_t N>
bool After(const State& s, const char16_t (&list)[N]) {
  return s.SourceIndex > 2 && InWordList(list, s.token(-2));
}

// Adverbs that stand between a subject and its verb.
constexpr char16_t kAdverbsBeforeAVerb[] =
    u" often usually sometimes always never rarely seldom already still just also really "
    u"normally generally frequently occasionally ";

// The continuous form after an auxiliary: after "was"/"were" the verb takes
// the auxiliary's slot as one past-tense verb; after "am"/"is"/"are" both
// slots stay.
bool ContinuousForm(Tagging& t) {
  State& s = t.s;
  if (InWordList(u" was were ", s.token(-2))) {
    if (!LookUpAs(s, kAsVerb, Accept::kAny, 3)) return false;
    s.setSlot(-2, s.slot(0));
    s.TargetIndex -= 2;
    DropLastCode(s);
    s.VerbForm = 1;
    s.IngFormFlag = 0;
    return t.End(Finish::kLeave);
  }
  // A subject and "am", "is" or "are" found as one headword ("he is") ends
  // in the auxiliary too.
  const std::u16string& previous = s.PreviousHeadword;
  const size_t blank = previous.rfind(u' ');
  const bool after_subject_be =
      blank != std::u16string::npos && InWordList(u" am is are ", previous.substr(blank + 1));
  if ((InWordList(u" am is are ", s.token(-2)) || after_subject_be) &&
      LookUpAs(s, kAsVerb, Accept::kAny, 3)) {
    s.IngFormFlag = 0;
    return t.End(Finish::kLeave);
  }
  return false;
}

// A modifier, else the verb stem of an -ing form.
bool ModifierOrIngStem(Tagging& t) {
  State& s = t.s;
  if (LookUpAs(s, kAsModifier)) return true;
  if (!WordEnds(s, u"ing")) return false;
  if (LookUpPlain(s, Accept::kVerb, 3) || LookUpPlain(s, Accept::kVerb, 3, u"e"))
    return t.End(Finish::kLeave);
  return false;
}

// The word before the current one (past one adverb or "not") is a word
// after which a verb stands bare: a modal, "let", "to", a form of "do", or
// the object pronoun after "let" ("let me help"). The current word can be no
// object of it. After a form of "be" the word is its complement ("It was
// good," "You are a star,"), no verb.
bool TakesNoObjectBefore(const State& s) {
  static constexpr char16_t kBareVerbBefore[] =
      u" can could may might must shall should will would cannot can't couldn't won't wouldn't "
      u"shan't shouldn't mustn't mightn't 'll let to do does did don't doesn't didn't ";
  int k = -2;
  const auto word = [&](int at) { return Lower(s.token(at)); };
  if (s.SourceIndex + k >= 1 &&
      (word(k) == u"not" || InWordList(kAdverbsBeforeAVerb, word(k)) ||
       (Len(word(k)) > 4 && EndsWith(word(k), u"ly"))))
    k -= 2;
  if (s.SourceIndex + k - 2 >= 1 && InWordList(u" me us him her them ", word(k)) &&
      word(k - 2) == u"let")
    return true;
  return s.SourceIndex + k >= 1 && InWordList(kBareVerbBefore, word(k));
}

}  // namespace

bool NounAfterDeterminerBeforeArticle(const State& s) {
  if (!Before(s, u" a an the some any ") || s.SourceIndex <= 2) return false;
  const std::u16string before = Lower(s.token(-2));
  // "her" is the determiner only right after a verb of giving ("gave her
  // brother a present"); elsewhere it may be the object before its own verb
  // ("let her take the bus").
  if (before == u"her")
    return s.SourceIndex > 4 && IsGivingVerbForm(LowerCased(s.token(-4)));
  return InWordList(u" the my your his our their ", before) || IsPossessiveOwner(s.token(-2));
}

// The word before the current one is a verb that takes a language as its
// object ("speak", "learn", "understand" …) or "in", or an object pronoun
// after such a verb; after "and" or "or",
// the word before that is a language name after such a verb ("speaks
// Finnish and Swedish").
bool AfterLanguageVerb(const State& s) {
  static constexpr char16_t kLanguageVerbs[] =
      u" speak speaks spoke spoken speaking learn learns learned learnt learning study studies "
      u"studied studying understand understands understood understanding know knows knew known "
      u"teach teaches taught teaching read reads write writes wrote written translate translates "
      u"translated use uses used in into from ";
  const std::u16string before = Lower(s.token(-2));
  if (InWordList(kLanguageVerbs, before)) return true;
  // The one taught or written to stands between ("taught us Finnish").
  if (s.SourceIndex > 4 && InWordList(u" me you us them him her ", before) &&
      InWordList(kLanguageVerbs, Lower(s.token(-4))))
    return true;
  return s.SourceIndex > 6 && InWordList(u" and or ", before) &&
         InWordList(s.LanguageNames, Lower(s.token(-4))) &&
         InWordList(kLanguageVerbs, Lower(s.token(-6)));
}

bool ArticleAndAuxiliaryRules(Tagging& t) {
  State& s = t.s;
  // Added ahead of the rows that read a word after a modifier as its noun:
  // after a subject pronoun and an adverb ("we often play", "she never
  // drinks"), also with "will" between ("I will always love"), the word is
  // the subject's verb, where it was read as a noun ("me usein näytelmä").
  if (TypedRow(
          t, 90054,
          [](const State& st) {
            const auto subject = [&](int k) {
              return st.SourceIndex + k >= 1 &&
                     InWordList(u" i you he she it we they ", LowerCased(st.token(k)));
            };
            // A noun subject: an adverb of the list after a noun, not after
            // an auxiliary ("has already shown" is a perfect).
            const bool after_noun =
                (CodesEnd(st, u"0105") || (Len(st.CodeString) >= 6 && CodesEnd(st, u"888805"))) &&
                InWordList(kAdverbsBeforeAVerb, LowerCased(st.token(-2))) &&
                !InWordList(u" is are am was were be been has have had will would can could "
                            u"should must may might do does did ",
                            LowerCased(st.token(-4)));
            return st.SourceIndex > 4 && st.PreviousClass == kClassModifier &&
                   (CodesEnd(st, u"8805") || after_noun) && st.token(-1) == u" " &&
                   st.token(-3) == u" " &&
                   (subject(-4) || (LowerIs(st.token(-4), u"will") && subject(-6)) || after_noun);
          },
          kAsVerb, Finish::kLeave, Accept::kVerb, 0))
    return true;
  const RuleScope acts90085(s);
  // Unlike 301, which reads any word before an article as a verb: a word
  // after "the", a possessive determiner or an owner's "'s" is a noun there,
  // the one given to before what is given ("tell your friends the news",
  // "gave Anna's brother the keys"); it became a verb ("auta", "veljeillä").
  // After "her" only when a verb of giving comes before it.
  const bool possessed_noun =
      Rule(s, kProc, 90085, [&] { return NounAfterDeterminerBeforeArticle(s); });
  const RuleScope acts90090(s);
  // Unlike 301, a word that ends a quoted clause after another word of it is not read as a verb before the article that opens its dialogue tag: the article is no object of it ('"I need help," the boy said.' gave "tarvitsen auttaa", now "tarvitsen apua", as "I need help." does). A one-word quotation keeps 301's verb, the imperative ('"Wait," the man said.': "Odota"), and so does a word after a modal, "let", "to" or "do" ('"I can help," the boy said.' gave "voin apua", now "voin auttaa").
  const bool ends_quoted_clause = !possessed_noun && Rule(s, kProc, 90090, [&] {
    return s.SourceIndex > 2 && Before(s, u" a an the some any ") &&
           ClosesOpeningQuotation(s, s.token(1), s.SourceIndex + 2) &&
           !TakesNoObjectBefore(s);
  });
  const RuleScope acts90091(s);
  // Unlike 301, a one-word quotation in -s before the article of its
  // dialogue tag is no verb: an imperative is the bare verb, so the word is
  // a plural noun ('"Friends," a show about "Cheers," features songs and
  // dances.' gave '"Auta,"', now '"Ystävät,"').
  const bool quoted_plural = !possessed_noun && Rule(s, kProc, 90091, [&] {
    const std::u16string word = Lower(s.TypedWord);
    return s.SourceIndex == 1 && EndsWith(word, u"s") && !EndsWith(word, u"ss") &&
           !EndsWith(word, u"us") && Before(s, u" a an the some any ") &&
           ClosesOpeningQuotation(s, s.token(1), s.SourceIndex + 2);
  });
  if (!possessed_noun && !ends_quoted_clause && !quoted_plural && TypedRow(
          t, 301, [](const State& st) { return Before(st, u" a an the some any "); }, kAsVerb,
          Finish::kLeave, Accept::kAny, 0))
    return true;
  const RuleScope acts90080(s);
  // An -ing word after a dropped article ("The meeting ...") is not the first
  // word of the sentence though nothing stands before it in the output: it
  // is left to the noun reading after an article, where the -massa form of
  // the verb ("Tapaamassa") was plainly wrong.
  const bool after_dropped_article = Rule(s, kProc, 90080, [&] {
    return WordEnds(s, u"ing") && s.TargetIndex == 0 && s.SourceIndex > 2 &&
           InWordList(u" a an the ", LowerCased(s.token(-2)));
  });
  const RuleScope acts90066(s);
  // Unlike 302, a verb whose base ends in "ing" ("Bring us coffee") opening
  // the sentence is the imperative, not an -ing form ("Tuomassa meille").
  const bool ing_base = Rule(s, kProc, 90066, [&] {
    return s.TargetIndex == 0 && VerbBaseEndsInIng(Lower(s.TypedWord));
  });
  const RuleScope acts90084(s);
  // Unlike 302, "nothing", "something", "anything" and "everything" opening
  // the sentence are the pronouns, not -ing forms ("Nothing happened" lost
  // its subject as "ei").
  const bool thing_pronoun = Rule(s, kProc, 90084, [&] {
    return s.TargetIndex == 0 &&
           InWordList(u" nothing something anything everything ", LowerCased(s.TypedWord));
  });
  if (const RuleScope acts302(s); acts302.When(
          !after_dropped_article && !ing_base && !thing_pronoun &&
          Rule(s, kProc, 302, [&] { return WordEnds(s, u"ing") && s.TargetIndex == 0; }))) {
    if (LookUpAs(s, kAsVerb, Accept::kAny, 3)) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  if ((TypedRow(
           t, 303,
           [](const State& st) { return st.TargetIndex > 1 && Contains(st.slot(-1), u" ja "); },
           kAsVerb, Finish::kGoOn, Accept::kAny, 0) ||
       TypedRow(
           t, 304,
           [](const State& st) { return EndsWith(st.TypedWord, u"ing") && After(st, u" is are "); },
           kAsVerb, Finish::kGoOn, Accept::kAny, 3) ||
       TypedRow(
           t, 305, [](const State& st) { return st.SourceIndex > 2 && st.token(-2) == u"to be"; },
           kAsNoun, Finish::kGoOn, Accept::kAny, 0) ||
       TypedRow(
           t, 306,
           [](const State& st) {
             return EndsWith(st.TypedWord, u"ing") && After(st, u" a an the some any ");
           },
           kAsModifier, Finish::kGoOn, Accept::kAny, 0) ||
       TypedRow(
           t, 307, [](const State& st) { return After(st, u" who "); }, kAsVerb, Finish::kGoOn,
           Accept::kAny, 0)))
    return true;
  if (auto act308 = Rule(s, kProc, 308, [&] { return After(s, u" who "); })) {
    if (LookUpAs(s, kAsVerb, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act309 = Rule(s, kProc, 309, [&] { return After(s, u" a an the "); })) {
    if (LookUpAs(s, kAsModifier) || LookUpAs(s, kAsNoun) || LookUpAs(s, kAsName)) return true;
  }
  // A verbal noun in -minen before an article stands for a Finnish
  // postposition phrase.
  if (auto act312 = Rule(s, kProc, 312, [&] { return Before(s, u" a an the "); })) {
    if (LookUpAs(s, kAsNoun, Accept::kVerbalNoun)) {
      s.CurrentClass = kClassFinnishPostposition;
      return true;
    }
  }
  const bool plural_after_noun = CodesEnd(s, u"01") && WordEnds(s, u"s");
  const RuleScope acts90092(s);
  // Unlike 313, which sets off an -s word after a plural noun as the next
  // item of a list: after a plural owner ("children's", "boys'") it is the
  // thing owned, with no comma ("The children's toys are here." gave
  // "Lasten, lelut ovat täällä.", now "Lasten lelut ovat täällä.").
  const bool after_possessive = Rule(s, kProc, 90092, [&] {
    return plural_after_noun && s.PreviousPluralFlag > 0 && AfterPossessiveOwner(s);
  });
  if (auto act313 = !after_possessive ? Rule(s, kProc, 313, [&] {
        return plural_after_noun && s.PreviousPluralFlag > 0;
      }) : RuleNotTried()) {
    if (LookUpAs(s, kAsNoun, Accept::kAny, 1)) {
      s.setSlot(-1, u", ");
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act314 = Rule(s, kProc, 314, [&] { return plural_after_noun && s.PreviousClass == kClassModifier; })) {
    if (LookUpAs(s, kAsNoun, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  // Unlike 315, which reads an -s word after a singular noun as its verb:
  // after an owner with "'s" or "s'" the word is first the owned things, the plural
  // noun ("my wife's parents": "vaimoni vanhemmat", not "kasvattaa"), and
  // after a number that a case made a noun ("kahden", before "kanssa") the
  // things counted ("with two dogs": a dog, not "lukita").
  if (auto act90009 = Rule(s, kProc, 90009, [&] {
        return plural_after_noun && (IsPossessiveOwner(s.token(-2)) ||
                                     InWordList(s.NumberWords, LowerCased(s.token(-2))));
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act315 = Rule(s, kProc, 315, [&] { return plural_after_noun && s.PreviousPluralFlag == 0; })) {
    if (LookUpAs(s, kAsVerb, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act316 = Rule(s, kProc, 316, [&] { return CodesEnd(s, u"95") && WordEnds(s, u"ing"); })) {
    if (ContinuousForm(t)) return true;
  }
  if (auto act317 = Rule(s, kProc, 317,
           [&] { return CodesEnd(s, u"95") && Before(s, u" is are was were "); })) {
    if (LookUpAs(s, kAsNoun, Accept::kVerbalNoun)) return true;
  }
  const RuleScope acts90005(s);
  // A nationality word before a noun is the adjective, not the country or
  // language its capital would make it read as ("Finnish cars": "suomalaiset
  // autot", not "Suomi autot").
  // Unlike 31701, a language name before an adverb ("speaks Russian well", "learned Chinese very quickly") is the language, no modifier of a noun.
  const bool language_before_adverb = Rule(s, kProc, 90005, [&] {
    const std::u16string next = Lower(s.token(2));
    return InWordList(s.LanguageNames, s.LookupKey) &&
           InWordList(u" well very too now here there today fluently badly perfectly quite a ", next);
  });
  if (auto act31701 = !language_before_adverb ? Rule(s, kProc, 31701, [&] {
        return BeginsWithCapital(s.TypedWord) && s.token(1) == u" " && !s.token(2).empty() &&
               !BeginsWithCapital(s.token(2)) &&
               !InWordList(u" is are am was were be been will can must could would should has "
                           u"have had do does did and or of in on at to ",
                           s.token(2));
      }) : RuleNotTried()) {
    if (LookUpAs(s, kAsModifier, Accept::kNationality)) return t.End(Finish::kLeave);
  }
  // Unlike 318, reads a language name after a verb of speaking or learning, or "in", as typed in lower case, the Finnish noun it is ("speaks German": "puhuu saksaa"); its English capital would make it a name, Saksa, which takes no partitive. Elsewhere it stays the nationality ("Russian President": "Venäläinen presidentti").
  if (auto act90093 = Rule(s, kProc, 90093, [&] {
        return s.SourceIndex > 2 && BeginsWithCapital(s.TypedWord) &&
               InWordList(s.LanguageNames, s.LookupKey) && AfterLanguageVerb(s);
      })) {
    s.setTypedWord(s.LookupKey);
    s.setToken(0, s.LookupKey);
  }
  // Beside 318, which reads a capitalised word as a noun: a language name
  // elsewhere is the nationality ("and Russian President": "ja venäläinen
  // presidentti"), where the noun would be the language ("venäjä").
  if (auto act90007 = Rule(s, kProc, 90007, [&] {
        return s.SourceIndex > 2 && BeginsWithCapital(s.TypedWord) &&
               InWordList(s.LanguageNames, s.LookupKey);
      })) {
    if (LookUpAs(s, kAsModifier, Accept::kNationality)) return t.End(Finish::kLeave);
  }
  if (auto act318 = Rule(s, kProc, 318, [&] { return s.SourceIndex > 2 && BeginsWithCapital(s.TypedWord); })) {
    if (LookUpAs(s, kAsNoun) || LookUpAs(s, kAsName)) return t.End(Finish::kHandled);
  }
  if (auto act319 = Rule(s, kProc, 319,
           [&] {  // the first word too, before an article
             return (Len(s.CodeString) >= 2 && CodesEnd(s, u"95")) ||
                    Before(s, u" a an the some any ");
           })) {
    if (ModifierOrIngStem(t)) return true;
  }
  if ((TypedRow(
           t, 320, [](const State& st) { return st.token(2) == u"of"; }, kAsNoun, Finish::kLeave,
           Accept::kAny, 0) ||
       TypedRow(
           t, 321, [](const State& st) { return CodesEnd(st, u"61"); }, kAsNoun, Finish::kLeave,
           Accept::kAny, 0)))
    return true;
  // "base" after a modifier is the military base.
  if (auto act322 = Rule(s, kProc, 322,
           [&] { return CodesEnd(s, u"05") && InWordList(u" base bases ", s.LookupKey); })) {
    AppendWord(s, u"tukikohta", kClassNoun);
    if (s.LookupKey == u"bases") s.PluralFlag = 1;
    return true;
  }
  return false;
}

bool ModalAndBeRules(Tagging& t) {
  State& s = t.s;
  if ((TypedRow(
           t, 401, [](const State& st) { return st.SourceIndex > 2 && st.token(-2) == u"of"; },
           kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 403, [](const State& st) { return st.SourceIndex > 2 && st.token(-2) == u"will"; },
           kAsVerb, Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (auto act402 = Rule(s, kProc, 402, [&] { return s.SourceIndex > 2 && s.token(-2) == u"is"; })) {
    if (LookUpPlain(s)) return t.End(Finish::kLeave);
  }
  if (s.TargetIndex > 1 &&
      (TypedRow(
           t, 404,
           [](const State& st) { return InWordList(u" täytyä täytyy pakko ", LowerCased(st.slot(-1))); },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 405, [](const State& st) { return EndsWith(st.slot(-1), u" täytyä"); }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 406, [](const State& st) { return EndsWith(st.slot(-1), u" täytyy"); }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 407, [](const State& st) { return EndsWith(st.slot(-1), u" pakko"); }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0)))
    return true;
  if ((TypedRow(
           t, 408,
           [](const State& st) {
             return WordEnds(st, u"s") && st.SourceIndex > 2 && LowerIs(st.token(-2), u"this");
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 409,
           [](const State& st) { return WordEnds(st, u"ing") && After(st, u" is am are "); },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 410, [](const State& st) { return WordEnds(st, u"ing") && After(st, u" becoming "); },
           kAsModifier, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 411,
           [](const State& st) { return st.TargetIndex > 1 && BeginsWithCapital(st.TypedWord); },
           kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 412,
           [](const State& st) { return st.TargetIndex > 1 && EndsWith(st.slot(-1), u"voisi"); },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 413,
           [](const State& st) { return st.TargetIndex > 1 && EndsWith(st.slot(-1), u"on pakko"); },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 414,
           [](const State& st) {
             return WordEnds(st, u"ing") && st.TargetIndex > 1 && st.slot(-1) == u"ei ole";
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0)))
    return true;
  // The word after an object pronoun is settled here, found or not.
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"0388") && InWordList(u" me us them him ", s.token(-2));
      })) {
    LookUpAs(s, kAsNoun);
    return t.End(Finish::kLeave);
  }
  const bool after_olla = CodesEnd(s, u"95") && s.TargetIndex > 1 && s.slot(-1) == u"olla";
  // The -ing verb takes the place of "olla".
  if (auto act416 = Rule(s, kProc, 416, [&] { return after_olla && WordEnds(s, u"ing"); })) {
    if (LookUpAs(s, kAsVerb)) {
      s.setSlot(-2, s.slot(0));
      s.TargetIndex -= 2;
      DropLastCode(s);
      return true;
    }
  }
  if (auto act417 = Rule(s, kProc, 417, [&] { return after_olla && WordEnds(s, u"d"); })) {
    if (LookUpAs(s, kAsVerb)) {
      s.setSlot(-2, u"on");
      s.VerbForm = 1;
      return t.End(Finish::kLeave);
    }
  }
  if ((TypedRow(
           t, 418,
           [](const State& st) {
             return st.TargetIndex > 1 && InWordList(u" is are am was were be been ", st.token(-2));
           },
           kAsModifier, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 419,
           [](const State& st) {
             return CodesEnd(st, u"01") && st.sentenceIsQuestion() && LowerIs(st.slotAt(1), u"tehdä");
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       // Beside rule 419, for a question opened by a modal: the word right
       // after a noun subject ("Can your sister drive?", "Can Maria drive?")
       // is the verb, not a noun joined to the subject ("sisaren ajosi").
       TypedRow(
           t, 90010,
           [](const State& st) {
             return CodesEnd(st, u"01") && st.sentenceIsQuestion() &&
                    InWordList(kOpeningModals, LowerCased(st.tokenAt(1))) &&
                    (st.SourceIndex == 5 ||
                     (st.SourceIndex == 7 && InWordList(kQuestionDeterminers, LowerCased(st.tokenAt(3)))));
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 420,
           [](const State& st) {
             return CodesEnd(st, u"01") && !WordEnds(st, u"s") && !st.sentenceIsQuestion() &&
                    st.PreviousPluralFlag == 0;
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (auto act421 = Rule(s, kProc, 421,
           [&] { return CodesEnd(s, u"90") && InWordList(u" a an the ", s.token(-2)); })) {
    if (LookUpAs(s, kAsModifier) || LookUpAs(s, kAsNoun)) return t.End(Finish::kLeave);
  }
  if (s.TargetIndex <= 1) return false;
  if (auto act423 = Rule(s, kProc, 423, [&] { return InWordList(u" as ", s.token(-2)); })) {
    if (LookUpAs(s, kAsModifier) || LookUpAs(s, kAsNoun)) return t.End(Finish::kLeave);
  }
  return (TypedRow(
              t, 425, [](const State& st) { return EndsWith(st.token(-2), u"'s"); }, kAsNoun,
              Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 426, [](const State& st) { return EndsWith(st.token(-2), u"s'"); }, kAsNoun,
              Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 427,
              [](const State& st) {
                return !WordEnds(st, u"s") && st.PreviousPluralFlag == 0 &&
                       IsNounClass(st.PreviousClass);
              },
              kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
          // Unlike 428, a word after a degree adverb is its modifier reading
          // first: "very kind" read the noun "laji", "hyvin laji henkilö".
          TypedRow(
              t, 90088,
              [](const State& st) {
                return st.PreviousClass == kClassModifier &&
                       InWordList(u" very too so quite really rather extremely pretty ",
                                  LowerCased(st.token(-2)));
              },
              kAsModifier, Finish::kLeave, Accept::kModifier, 0) ||
          TypedRow(
              t, 428, [](const State& st) { return st.PreviousClass == kClassModifier; }, kAsNoun,
              Finish::kLeave, Accept::kAny, 0));
}

}  // namespace kelvor::entag

namespace kelvor {

bool IsAdverbBeforeAVerb(std::u16string_view word) {
  return InWordList(entag::kAdverbsBeforeAVerb, word);
}

}  // namespace kelvor
