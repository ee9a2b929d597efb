// Typed text through the harness with the shipped data files: whatever the
// user typed that is not part of a translated word comes back, and a
// sentence the run cannot translate is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/state.h"
#include "tests/harness/typed_marks_check.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

// The shipped data, loaded once for all the cases of this file.
class Engine {
 public:
  Engine() : host_(false) {
    s_.host = &host_;
    harness::LoadProgramData(s_, KELVOR_PROGRAM_DIR, "");
  }
  std::u16string Translate(const std::u16string& text, bool english_source) {
    host_.set_english_source(english_source);
    return FromUtf8(harness::TranslateTyped(s_, host_, text).output);
  }
  std::u16string Fi(const std::u16string& text) { return Translate(text, false); }
  std::u16string En(const std::u16string& text) { return Translate(text, true); }
  // The sentences the last translation reported as kept untranslated.
  const std::vector<std::u16string>& Kept() const { return host_.kept(); }
  const std::vector<std::u16string>& Unknown() const { return host_.unknown(); }

 private:
  harness::PaneHost host_;
  State s_;
};

Engine& Shared() {
  static Engine* engine = new Engine();
  return *engine;
}

size_t Count(const std::u16string& text, std::u16string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::u16string Repeat(std::u16string_view piece, int times) {
  std::u16string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Each line comes back with the line end it was typed with, a lone carriage
// return included.
TEST(TypedText, LineEndsComeBackAsTyped) {
  Engine& e = Shared();
  EXPECT_EQ(e.Fi(u"Minulla on auto.\rSinä olet ystäväni."), u"I have a car.\rYou are my friend.");
  EXPECT_EQ(e.Fi(u"Minulla on auto.\r\nSinä olet ystäväni.\nMinulla on auto.\rSinä olet ystäväni."),
            u"I have a car.\r\nYou are my friend.\nI have a car.\rYou are my friend.");
}

// Private-use characters are nothing the engine writes: each comes back in
// its place, in both directions, whichever of them the engine uses itself.
TEST(TypedText, PrivateUseCharactersComeBackAsTyped) {
  Engine& e = Shared();
  const std::u16string marks[] = {u"\uE000", u"\uE001", u"\uE005", u"\uE006", u"\uE010",
                                  u"\uE020", u"\uE06F", u"\uE100", u"\uE1FF", u"\uF8FF"};
  for (const bool english : {false, true}) {
    for (const auto& mark : marks) {
      const std::u16string text = (english ? u"The house " : u"Talo ") + mark +
                                  (english ? u" is big." : u" on iso.");
      const std::u16string out = e.Translate(text, english);
      EXPECT_EQ(Count(out, mark), 1u) << ToUtf8(out);
      EXPECT_EQ(out.find(u'@'), std::u16string::npos) << ToUtf8(out);
    }
  }
}

// A byte-order mark is kept apart from the first word; blanks never turn
// into a mark of their own.
TEST(TypedText, MarksAroundWordsAreKept) {
  Engine& e = Shared();
  EXPECT_EQ(e.Fi(u"\uFEFFMinulla on auto."), u"\uFEFFI have a car.");
  EXPECT_EQ(e.En(u"\uFEFFThe house is big."), u"\uFEFFTalo on iso.");
  const std::u16string blanks(100000, u' ');
  for (const bool english : {false, true}) {
    for (const std::u16string& text : {blanks, u"talo" + blanks, blanks + u"." + blanks}) {
      const std::u16string out = e.Translate(text, english);
      EXPECT_EQ(out.find(u':'), std::u16string::npos) << english;
    }
  }
}

// A run of blanks inside a sentence does not keep it from being translated.
TEST(TypedText, LongRunsOfBlanksAreTranslatedAround) {
  Engine& e = Shared();
  for (int blanks : {2, 3, 8, 9, 17, 100}) {
    const std::u16string gap(static_cast<size_t>(blanks), u' ');
    const std::u16string out = e.Fi(u"Talo" + gap + u"on iso. Koira on pieni.");
    EXPECT_NE(out.find(u"ouse"), std::u16string::npos) << blanks << ": " << ToUtf8(out);
    EXPECT_NE(Lower(out).find(u"dog"), std::u16string::npos) << blanks;
    EXPECT_TRUE(e.Kept().empty()) << blanks;
  }
}

// A sentence of more words than the arrays hold is translated in pieces,
// with no word lost; one that cannot be translated even so comes back as
// typed, and is reported.
TEST(TypedText, OverlongSentencesAreTranslatedOrReported) {
  Engine& e = Shared();
  const std::u16string text = Repeat(u"talo on iso ja koira on pieni, ", 300) + u"kissa on musta.";
  const std::u16string out = e.Fi(text);
  EXPECT_EQ(Count(Lower(out), u"house"), 300u);
  EXPECT_EQ(Count(Lower(out), u"dog"), 300u);
  EXPECT_NE(out.find(u"cat"), std::u16string::npos);
  EXPECT_TRUE(e.Kept().empty());
  const std::u16string without_commas = Repeat(u"house and car ", 1000) + u"end.";
  const std::u16string finnish = e.En(without_commas);
  EXPECT_EQ(Count(Lower(finnish), u"talo"), 1000u) << ToUtf8(finnish.substr(0, 200));
  // Digits glued to letters are words of their own: this one "word" is far
  // more than a sentence can hold.
  const std::u16string word = u"A1" + Repeat(u"a1", 2999);
  const std::u16string kept = e.Fi(u"Talo on iso. " + word + u". Koira on pieni.");
  EXPECT_NE(kept.find(word), std::u16string::npos);
  EXPECT_NE(Lower(kept).find(u"dog"), std::u16string::npos);
  ASSERT_EQ(e.Kept().size(), 1u);
  EXPECT_EQ(Trim(e.Kept()[0]), word + u".");
}

// A word with a full stop inside it is copied as typed, also as the last word
// of a sentence.
TEST(TypedText, WordsWithInnerFullStopsAreCopied) {
  Engine& e = Shared();
  for (const std::u16string word : {u"readme.txt", u"node.js"}) {
    for (const bool english : {false, true}) {
      const std::u16string opening = english ? u"Open " : u"Avaa ";
      for (const std::u16string& end : {u"", u".", u" now."}) {
        const std::u16string out = e.Translate(opening + word + end, english);
        EXPECT_NE(out.find(word), std::u16string::npos) << ToUtf8(opening + word + end) << " -> "
                                                        << ToUtf8(out);
      }
    }
  }
}

// Finnish pasted in decomposed form reads as the composed letters.
TEST(TypedText, DecomposedLettersReadAsComposed) {
  Engine& e = Shared();
  EXPECT_EQ(e.Fi(u"Ha\u0308n on talossa. Po\u0308yta\u0308 on iso."),
            e.Fi(u"Hän on talossa. Pöytä on iso."));
  EXPECT_EQ(e.En(u"Cafe\u0301"), e.En(u"Café"));
}

// Text pasted from a table keeps every tab, also where the rules join two
// words into one phrase.
TEST(TypedText, TabsSurviveJoinedWords) {
  Engine& e = Shared();
  const std::u16string rows[] = {u"Iso\ttalo\tpieni\tauto", u"Punainen\tauto\tvanha\ttalo"};
  std::u16string table;
  for (const auto& row : rows) table += row + u"\r\n";
  const std::u16string out = e.Fi(table);
  EXPECT_EQ(Count(out, u"\t"), Count(table, u"\t")) << ToUtf8(out);
}

// Separators a translation takes away with the words between them keep the
// first tab each held: a phrase looked up whole ("minulla on"), a word a rule
// consumed ("myös"), words a rule joined to a slot that holds a tab already
// or put inside or after it, a name joined in other case.
TEST(TypedText, TabsSurviveFoldsOfEveryKind) {
  Engine& e = Shared();
  const std::u16string finnish[] = {
      u"Minulla\ton auto.",         u"Se\ton\tkaunis\tkoira.",    u"Iso\tkaunis\tkoira.",
      u"Sipil\u00E4\tottaa\tison\triskin.", u"H\u00E4n\tylipuhui\tmy\u00F6s\tmiehens\u00E4.",
      u"Favor\tHamilton\tkertoo.", u"Yksi\tlento\tperutaan\tjo\ttorstaina.",
  };
  for (const std::u16string& text : finnish) {
    const std::u16string out = e.Fi(text);
    EXPECT_EQ(Count(out, u"\t"), Count(text, u"\t")) << ToUtf8(text) << " -> " << ToUtf8(out);
  }
  // A name, a number and a place a rule joins into one slot keep both tabs.
  for (const std::u16string text : {u"Matti\t30\tHelsinki", u"Liisa\t42\tTampere"}) {
    EXPECT_EQ(Count(e.Fi(text), u"\t"), 2u) << ToUtf8(e.Fi(text));
  }
  // A tab before a quoted word stays, the quote straight or typographic.
  for (const std::u16string text : {u"Talo on\t\"iso\" nyt.", u"Talo on\t\u201Ciso\u201D nyt."}) {
    EXPECT_EQ(Count(e.Fi(text), u"\t"), 1u) << ToUtf8(e.Fi(text));
  }
  // Also where a number and the noun after it join, the noun in another form.
  for (const std::u16string english :
       {u"He\tdoes\tnot\tknow.", u"103\tyears", u"He waited 12\tdays.", u"Sales\t3\tyears\tago"}) {
    EXPECT_EQ(Count(e.En(english), u"\t"), Count(english, u"\t"))
        << ToUtf8(english) << " -> " << ToUtf8(e.En(english));
  }
  EXPECT_EQ(e.En(u"103\tyears"), u"103\tvuotta");
  // A table row of nineteen cells keeps its eighteen tabs.
  const std::pair<std::u16string, bool> rows[] = {
      {u"talo\tauto\tkoira\tkissa\tiso\tpieni\tpunainen\tvanha\tuusi\thyv\u00E4\tmies\tnainen\t"
       u"lapsi\tp\u00E4iv\u00E4\ty\u00F6\tvesi\tmaa\tkirja\ttie",
       false},
      {u"house\tcar\tdog\tcat\tbig\tsmall\tred\told\tnew\tgood\tman\twoman\tchild\tday\tnight\t"
       u"water\tland\tbook\troad",
       true},
  };
  for (const auto& [row, english] : rows) {
    EXPECT_EQ(Count(e.Translate(row, english), u"\t"), 18u) << ToUtf8(e.Translate(row, english));
  }
  // Words typed with tabs between them translate as with blanks, each tab in
  // its place: a date whose point meets a tab, a number joined to its noun.
  const std::pair<std::u16string, bool> tabbed[] = {
      {u"1.\tmaaliskuuta\t2024", false},
      {u"5.\ttoukokuuta\t1999", false},
      {u"103\tyears", true},
  };
  for (const auto& [text, english] : tabbed) {
    const std::u16string with_blanks = ReplaceAll(e.Translate(ReplaceAll(text, u"\t", u" "), english),
                                                  u" ", u"\t");
    EXPECT_EQ(e.Translate(text, english), with_blanks) << ToUtf8(text);
  }
}

// A tab typed beside a bracket or a quote comes back right beside it, with
// no blank added, and a run of tabs comes back whole; so does a blank typed
// after a control character.
TEST(TypedText, TabsComeBackBesideMarks) {
  Engine& e = Shared();
  struct Case {
    std::u16string_view input;
    bool english;
    std::u16string_view output;
  };
  const Case cases[] = {
      {u"Auto\t(uusi)\t2020", false, u"Car\t(new)\t2020"},
      {u"H\u00E4n\t(oli)\thyv\u00E4.", false, u"He\t(was)\tgood."},
      {u"Nimi\t\"Matti\"\tIk\u00E4", false, u"Name\t\"Matti\"\tAge"},
      {u"Liisa\t\t25\tTampere", false, u"Liisa\t\t25\tTampere"},
      {u"Tule\t\t\u201Ct\u00E4nne!\u201D", false, u"Come\t\t\u201Chere!\u201D"},
      {u"Koira\x07 haukkuu.", false, u"Dog\x07 barks."},
      {u"He\t(saw)\tthings.", true, u"H\u00E4n\t(n\u00E4ki)\tasioita."},
      // A rule put both words of "some things" in other forms; another
      // emptied the slot of "It" after a tab.
      {u"He\tsaw\tsome\tthings.", true, u"H\u00E4n\tn\u00E4ki\tjotkut\tasioita."},
      {u"He saw things\tIt was good", true, u"H\u00E4n n\u00E4ki asioita\tse oli hyv\u00E4"},
      {u"He saw things\tThe cat sleeps", true, u"H\u00E4n n\u00E4ki asioita\tkissa nukkuu"},
  };
  for (const Case& c : cases) {
    const std::u16string in(c.input);
    EXPECT_EQ(ToUtf8(e.Translate(in, c.english)), ToUtf8(std::u16string(c.output))) << ToUtf8(in);
  }
}

// A mark typed beside a word stays with it where a rule joins the word to
// another, takes it with a number or a phrase, or passes over a word beside
// it: each case names the part of the output that shows the mark in place.
TEST(TypedText, MarksStayWithTheirWords) {
  Engine& e = Shared();
  struct Case {
    std::u16string_view input;
    bool english;
    std::u16string_view shows;
  };
  const Case cases[] = {
      {u"It ended at 5 pm (local time).", true, u"17 (paikallinen"},
      {u"He saw some (things).", true, u"jotkut (asioita)."},
      {u"He saw some &things.", true, u"jotkut &asioita."},
      {u"It was good for the &27-year-old.", true, u"&27-"},
      {u"It was good for the #27-year-old.", true, u"#27-"},
      {u"Se oli hyv\u00E4, kun min\u00E4 (olin) t\u00E4\u00E4ll\u00E4.", false, u"(I was)"},
      {u"Min\u00E4 (olin) onnekas.", false, u"I (was) lucky."},
      {u"&Tule. Koira haukkuu.", false, u"&Come."},
      {u"Se oli hyv\u00E4&. Tule.", false, u"good&."},
  };
  for (const Case& c : cases) {
    const std::u16string in(c.input);
    const std::u16string out = e.Translate(in, c.english);
    EXPECT_NE(out.find(c.shows), std::u16string::npos) << ToUtf8(in) << " -> " << ToUtf8(out);
  }
}

// Closing brackets the user typed in a row come back, in both directions,
// also after a sentence's last word; a word in brackets after a noun still
// has its bracket once.
TEST(TypedText, NestedBracketsComeBack) {
  Engine& e = Shared();
  const std::pair<std::u16string, bool> texts[] = {
      {u"f(g(x)) = 2", false},
      {u"H\u00E4n (ja (min\u00E4)) on talossa.", false},
      {u"(talo)", false},  // a sentence of one word
      {u"((talo))", false},
      {u"f(g(x))", false},
      {u"f(g(x)) = 2", true},
      {u"The house (big (red)) is here.", true},
  };
  for (const auto& [text, english] : texts) {
    const std::u16string out = e.Translate(text, english);
    EXPECT_EQ(Count(out, u")"), Count(text, u")")) << ToUtf8(text) << " -> " << ToUtf8(out);
    EXPECT_EQ(Count(out, u"("), Count(text, u"(")) << ToUtf8(text) << " -> " << ToUtf8(out);
  }
  EXPECT_NE(e.Fi(u"f(g(x)) = 2").find(u"(g(x)) = 2"), std::u16string::npos);
  // No mark the user did not type comes after the brackets.
  for (const std::u16string text : {u"(talo)", u"((talo))", u"f(g(x))"}) {
    EXPECT_EQ(e.Fi(text).find_first_of(u".:"), std::u16string::npos) << ToUtf8(e.Fi(text));
  }
  EXPECT_EQ(Count(e.Fi(u"Euroopan unioni (EU) on iso."), u")"), 1u);
}

// A word the dictionary lacks is listed once, however often it comes.
TEST(TypedText, UnknownWordsListedOnce) {
  Engine& e = Shared();
  for (const bool english : {false, true}) {
    e.Translate(u"Zqwx talo zqwx. Zqwx on zqwx, ZQWX.", english);
    EXPECT_LE(std::count_if(e.Unknown().begin(), e.Unknown().end(),
                            [](const std::u16string& w) { return Lower(w) == u"zqwx"; }),
              1)
        << english;
  }
  e.En(u"The qwzzy house. The qwzzy dog. Qwzzy.");
  EXPECT_EQ(e.Unknown(), std::vector<std::u16string>{u"qwzzy"});
}

// A mark or tab after an English article dropped at the start of a sentence
// comes back once.
TEST(TypedText, MarkAfterDroppedArticleComesBackOnce) {
  Engine& e = Shared();
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"The (dog) is here.", u"("},
      {u"The \"dog\" is here.", u"\""},
      {u"The\tdog\tis\tsmall.", u"\t"},
  };
  for (const auto& [text, mark] : cases) {
    const std::u16string out = e.En(text);
    EXPECT_EQ(Count(out, mark), Count(text, mark)) << ToUtf8(out);
  }
}

// A colon before a blank, which ends the sentence it closes for the
// translation, and the quotes around a sentence come back in the output, in
// both directions.
TEST(TypedText, MarksThatCloseASentenceComeBack) {
  Engine& e = Shared();
  struct Case {
    std::u16string text;
    bool english;
    std::u16string_view mark;
    size_t count;
  };
  const Case cases[] = {
      {u"Hän sanoi: tule tänne.", false, u": ", 1},
      {u"Hinta on: 10 euroa. Talo on iso.", false, u": ", 1},
      {u"Note: the house is big.", true, u": ", 1},
      {u"\"Tule.\"", false, u"\"", 2},
      {u"Hän sanoi: \"Tule.\"", false, u"\"", 2},
      {u"\"Come here.\"", true, u"\"", 2},
  };
  for (const Case& c : cases) {
    const std::u16string out = e.Translate(c.text, c.english);
    EXPECT_EQ(Count(out, c.mark), c.count) << ToUtf8(out);
    EXPECT_EQ(Count(out, u"."), Count(c.text, u".")) << ToUtf8(out);
  }
}

// Marks the cleaning writes as others for the rules (a hyphen or an en dash
// between blanks, an en dash between digits, square brackets), brackets,
// commas and quotes between words the rules join or move, and a comma inside
// a closing quote come back as typed: each listed mark as often as it was
// typed, and none of the marks the cleaning would have written instead.
TEST(TypedText, MarksTheCleaningRewritesComeBackAsTyped) {
  Engine& e = Shared();
  struct Case {
    std::u16string text;
    bool english;
    std::u16string_view kept;    // each as often as typed
    std::u16string_view absent;  // none of these
  };
  const Case cases[] = {
      {u"Talo on iso - koira on pieni.", false, u"-", u",:"},
      {u"The house is big - the dog is small.", true, u"-", u",:"},
      {u"H\u00E4n tuli \u2013 ja l\u00E4hti.", false, u"\u2013", u",:-"},
      {u"The house is big \u2013 the dog is small.", true, u"\u2013", u",:-"},
      {u"\u2013 Tule t\u00E4nne.", false, u"\u2013", u"-"},
      {u"- Tule t\u00E4nne.", false, u"-", u""},
      {u"Pekka \u2013 ja Liisa \u2013", false, u"\u2013", u":-"},
      {u"H\u00E4n sanoi 'kyll\u00E4'.", false, u"'", u""},
      {u"Sivut 10\u201312 ovat hyvi\u00E4.", false, u"\u2013", u"-"},
      {u"Pages 10\u201312 are good.", true, u"\u2013", u"-"},
      {u"Talo [iso] on t\u00E4\u00E4ll\u00E4.", false, u"[]", u"()"},
      {u"The [big] dog is here.", true, u"[]", u"()"},
      {u"Hinta on 10 \u20AC (alv 24 %).", false, u"()", u""},
      {u"The (big) dog is here.", true, u"()", u""},
      {u"He bought (two) cars.", true, u"()", u""},
      {u"It costs 10 \u20AC (VAT 24 %).", true, u"()", u""},
      {u"Talo on iso, koira on pieni.", false, u",", u""},
      {u"Talo on iso (ja vanha).", false, u"()", u""},
      {u"The house is big [1].", true, u"[]", u","},
      {u"Kirja \"Seitsem\u00E4n veljest\u00E4\" on hyv\u00E4.", false, u"\"", u"'"},
      {u"\"Talo on iso,\" h\u00E4n sanoi.", false, u",\"", u""},
      {u"\"The house is big,\" he said.", true, u",\"", u""},
      {u"\"Ei\" h\u00E4n sanoi.", false, u"\"", u""},
      {u"\"No\" he said.", true, u"\"", u""},
  };
  for (const Case& c : cases) {
    const std::u16string out = e.Translate(c.text, c.english);
    for (const char16_t mark : c.kept) {
      const std::u16string m(1, mark);
      EXPECT_EQ(Count(out, m), Count(c.text, m)) << ToUtf8(c.text) << " -> " << ToUtf8(out);
    }
    EXPECT_EQ(out.find_first_of(c.absent), std::u16string::npos)
        << ToUtf8(c.text) << " -> " << ToUtf8(out);
  }
  EXPECT_NE(e.Fi(u"\"Talo on iso,\" h\u00E4n sanoi.").find(u",\""), std::u16string::npos);
  EXPECT_NE(e.En(u"The (big) dog is here.").find(u"(Iso) koira"), std::u16string::npos);
}

// A text, its direction, a part of its translation as it must stand, and the
// marks the translation holds as often as the text.
struct ShownCase {
  std::u16string text;
  bool english;
  std::u16string_view shown;
};

void ExpectShownKeepingMarks(Engine& e, const ShownCase& c, std::u16string_view marks) {
  const std::u16string out = e.Translate(c.text, c.english);
  EXPECT_NE(out.find(c.shown), std::u16string::npos) << ToUtf8(c.text) << " -> " << ToUtf8(out);
  for (const char16_t mark : marks) {
    const std::u16string m(1, mark);
    EXPECT_EQ(Count(out, m), Count(c.text, m)) << ToUtf8(c.text) << " -> " << ToUtf8(out);
  }
}

// The blank the user typed, or did not type, after a closing bracket comes
// back so: the English table's blank after every closing parenthesis is no
// blank the user typed.
TEST(TypedText, BlanksAfterClosingBracketsComeBackAsTyped) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"Koira (#)haukkuu nyt.", false, u"(#)haukkuu"},
      {u"Sports Illustrated-lehti julkaisi (\\)katkelmia kirjasta tiistaina.", false, u"(\\)katkelmia"},
      {u"Kissa (/)nukkuu sohvalla.", false, u"(/)sleeps"},
      {u"Se oli (iso)talo.", false, u"(iso)talo"},
      {u"Koira [#]haukkuu nyt.", false, u"[#]haukkuu"},
      {u"Se oli hyv\u00E4 (todella) ja kaunis.", false, u"(really) and"},
      {u"Talo (iso) ja (pieni)auto.", false, u"(big) and"},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"()[]#/\\");
}

// An ellipsis typed between blanks comes back once, with both blanks, where
// a phrase or a noun stands before it, in both directions; so do the closing
// brackets typed after an ellipsis (the English output writes a lone "\u2026"
// as a full stop).
TEST(TypedText, EllipsisBetweenBlanksComesBackAsTyped) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"The dog ... sleeps.", true, u"Koira ... nukkuu."},
      {u"It was 450 euros ... per hour.", true, u"euroa ... kohti"},
      {u"She is ... happy.", true, u"on ... onnellinen"},
      {u"The old man ... sleeps.", true, u" ... nukkuu"},
      {u"Koira ... nukkuu.", false, u"Dog ... sleeps."},
      {u"H\u00E4n tuli kotiin ... ja nukkui.", false, u"home ... and"},
      {u"The dog (...) sleeps.", true, u"Koira (...) nukkuu."},
      {u"The dog (\u2026) sleeps.", true, u"Koira (\u2026) nukkuu."},
      {u"H\u00E4n tuli (\u2026) ja l\u00E4hti.", false, u") and"},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"()");
  for (const ShownCase& c : cases) {
    const std::u16string out = e.Translate(c.text, c.english);
    EXPECT_EQ(Count(out, u"..."), Count(c.text, u"...")) << ToUtf8(c.text) << " -> " << ToUtf8(out);
  }
}

// A run of ellipses typed at a word's end comes back whole, and the word
// before it is translated, in both directions.
TEST(TypedText, RunOfEllipsesAfterAWordComesBack) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"The dog barks\u2026\u2026 now.", true, u"haukkuu\u2026\u2026 nyt"},
      {u"She came home\u2026\u2026\u2026 and slept.", true, u"\u2026\u2026\u2026 ja nukkui"},
      {u"The old house\u2026\u2026 is big.", true, u"talo\u2026\u2026 on iso"},
      {u"Koira haukkuu\u2026\u2026 nyt.", false, u"The dog now\u2026\u2026 barks."},
      {u"H\u00E4n on\u2026\u2026 ollut naimisissa.", false, u"He has\u2026\u2026 been"},
      {u"Vanha talo\u2026\u2026 on iso.", false, u"house\u2026\u2026 is big"},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"\u2026");
}

// A comma typed right after a closing bracket comes back, and the words on
// either side of it stay apart, in both directions.
TEST(TypedText, CommaAfterClosingBracketComesBack) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"Koira (iso), kissa ja hevonen.", false, u"(big), cat"},
      {u"Se oli hyv\u00E4 (todella), mutta kallis.", false, u"(really), but"},
      {u"The dog (big), the cat.", true, u"(iso), kissa"},
      {u"Finland (and Sweden), Norway and Denmark.", true, u"Ruotsi), Norja"},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"(),");
}

// A comma typed inside a closing quote or bracket, and one typed between
// quoted words, comes back where it was typed.
TEST(TypedText, CommasInsideClosingMarksAndBetweenQuotedWordsComeBack) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"Se oli \u00ABhyv\u00E4,\u00BB kun h\u00E4n tuli.", false, u"\u00ABgood,\u00BB when"},
      {u"It was \u00ABgood,\u00BB when he came.", true, u"\u00ABhyv\u00E4,\u00BB kun"},
      {u"Se oli (hyv\u00E4;) kun h\u00E4n tuli.", false, u"(good;) when"},
      {u"\"Kissa\", \"koira\" ja \"hevonen\" ovat el\u00E4imi\u00E4.", false, u"\"Cat\", \"dog\" and \"horse\""},
      {u"\"cat\", \"dog\" and \"horse\" are animals.", true, u"\"Kissa\", \"koira\" ja \"hevonen\""},
      {u"Se on kissa, \"koira\" ja hevonen.", false, u"cat, \"dog\" and"},
      {u"He said, \"come here\".", true, u"sanoi, \""},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u",;\"\u00AB\u00BB()");
}

// A sentence that ends inside a closing quote or bracket ends there: the
// marks inside come back with the closing ones, the blank after them stays,
// and the next sentence keeps its capital. A quoted sentence in the middle of
// one that goes on in small letters does not end it.
TEST(TypedText, SentencesEndingInsideQuotesOrBracketsEndThere) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"\"Tule.\" Se oli hyv\u00E4.", false, u".\" It was"},
      {u"\"Tule!\" Se oli hyv\u00E4.", false, u"!\" It was"},
      {u"\"Come.\" It was good.", true, u".\" Se oli"},
      {u"\"Come?\" It was good.", true, u"?\" Se oli"},
      {u"H\u00E4n tuli. (Se oli hyv\u00E4.) Sitten h\u00E4n l\u00E4hti.", false,
       u"(It was good.) Then he left."},
      {u"He came. (It was good.) Then he left.", true, u"oli hyv\u00E4.) Sitten h\u00E4n"},
      {u"He came. (It was good.) Then he left.", true, u"tuli. (Se oli"},
      {u"(Yes, really.) \"Fine,\" he said.", true, u".) \"Hieno,\" h\u00E4n sanoi."},
      // A tab after the closing marks, as a blank.
      {u"H\u00E4n tuli. (Se oli hyv\u00E4.)\tSitten h\u00E4n l\u00E4hti.", false,
       u"(It was good.)\tThen he left."},
      {u"He came. (It was good.)\tThen he left.", true, u"oli hyv\u00E4.)\tSitten h\u00E4n"},
      {u"\"Tule!\"\tSe oli hyv\u00E4.", false, u"!\"\tIt was"},
      // Closing marks of every shape, an ellipsis, nested and doubled runs.
      {u"'Tule.' Se oli hyv\u00E4.", false, u"'Come.' It was good."},
      {u"[Tule.] Se oli hyv\u00E4.", false, u"[Come.] It was good."},
      {u"\u00ABTule.\u00BB Se oli hyv\u00E4.", false, u"\u00ABCome.\u00BB It was good."},
      {u"\u201EKoira haukkuu.\u201C Se oli hyv\u00E4.", false, u".\u201C It was good."},
      {u"(Tule...) Se oli hyv\u00E4.", false, u"(Come...) It was good."},
      {u"\"Tule\u2026\" Se oli hyv\u00E4.", false, u"\"Come\u2026\" It was good."},
      {u"\u201C(Tule.)\u201D Se oli hyv\u00E4.", false, u"\u201C(Come.)\u201D It was good."},
      {u"\u201C\u201CKissa nukkuu.\u201D\u201D Tule.", false,
       u"\u201C\u201CThe cat sleeps.\u201D\u201D Come."},
      {u"Koira haukkuu {se oli hyv\u00E4?}", false, u"barks {it was good?}"},
      {u"Koira haukkuu (se oli hyv\u00E4\u2026)", false, u"barks (it was good\u2026)"},
      {u"The dog barks \u00ABit was good.\u00BB", true, u"\u00ABsen oli hyv\u00E4.\u00BB"},
      {u"'Come!' It was good.", true, u"!' Se oli hyv\u00E4."},
      {u"\u2019Kissa nukkuu.\u2019 Tule.", false, u"\u2019The cat sleeps.\u2019 Come."},
      {u"\u2019'Tule!'\u2019 Kissa nukkuu.", false, u"\u2019'Come!'\u2019 The cat sleeps."},
      {u"\u2018Tule!\u2019 Koira haukkuu.", false, u"\u2018Come!\u2019 The dog barks."},
      {u"\u201AKoira haukkuu.\u2018 Tule.", false, u"\u201AThe dog barks.\u2018 Come."},
      {u"{Tule.} Se oli hyv\u00E4.", false, u"{Come.} It was good."},
      // A closing quote after an "s" is no possessive; no blank before an
      // ellipsis after a bracket.
      {u"'Min\u00E4 olin onnekas'\u2026 Se oli hyv\u00E4.", false, u"'I was lucky'\u2026 It was good."},
      {u"'The dog barks'. I was lucky.", true, u"'Koira haukkuu'. Olin onnekas."},
      {u"(Se oli hyv\u00E4)\u2026 Koira haukkuu.", false, u"(It was good)\u2026 The dog barks."},
      // An opening mark whose word is left out goes with the next word; a
      // verb typed in marks keeps them after its pronoun is folded into it.
      {u"I was lucky (it was good\u2026)", true, u"onnekas (se oli hyv\u00E4\u2026)"},
      {u"The dog barks 'i was lucky!'", true, u"haukkuu 'olin onnekas!'"},
      {u"It \u2019was\u2019 good.", true, u"Se \u2019oli\u2019 hyv\u00E4."},
      {u"It \u2018was\u2019 good.", true, u"Se \u2018oli\u2019 hyv\u00E4."},
      {u"They (were) lucky.", true, u"He (olivat) onnekkaita."},
      {u"I 'was' lucky.", true, u"'Olin' onnekas."},
      {u"\u2018It was good.\u2019 The dog barks.", true, u"\u2018Se oli hyv\u00E4.\u2019 Koira"},
      // A vertical bar ends the sentence and comes back as typed.
      {u"Koira haukkuu | Kissa nukkuu.", false, u"The dog barks | The cat sleeps."},
      {u"Talo on iso|Koira on pieni.", false, u"big|The dog"},
  };
  for (const ShownCase& c : cases) {
    ExpectShownKeepingMarks(e, c, u".!?\"()[]{}'\u2018\u2019\u201A\u2026\u00AB\u00BB\u201C\u201D\u201E|");
  }
  // Going on in small letters, the quoted words stay inside the sentence.
  EXPECT_EQ(e.Fi(u"H\u00E4n sanoi \"ei.\" ja l\u00E4hti."), u"He said \"no.\" and left.");
}

// Typographic quotes come back in the shapes typed, with the comma inside a
// closing one, in both directions; a closing single quote stays one.
TEST(TypedText, TypographicQuotesComeBackAsTyped) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"H\u00E4n sanoi \u201Cei\u201D t\u00E4n\u00E4\u00E4n.", false, u"\u201Cno\u201D today"},
      {u"He said \u201Cno\u201D today.", true, u"\u201Cei\u201D t\u00E4n\u00E4\u00E4n"},
      {u"\u201CHello,\u201D she said.", true, u",\u201D h\u00E4n sanoi."},
      {u"\u201CHei,\u201D h\u00E4n sanoi.", false, u",\u201D he said."},
      {u"\u201DTalo on iso.\u201D", false, u"\u201DThe house is big.\u201D"},
      {u"He said \u2018no\u2019 today.", true, u"\u2019"},
      {u"\u201CTule.\u201D Se oli hyv\u00E4.", false, u".\u201D It was good."},
      // Doubled and low-9 quotes, and a single quote that opens the sentence.
      {u"H\u00E4n sanoi \u201C\u201Cei\u201D\u201D t\u00E4n\u00E4\u00E4n.", false,
       u"\u201C\u201Cno\u201D\u201D today"},
      {u"It was \u201C\u201Cgood\u201D\u201D.", true, u"\u201C\u201Chyv\u00E4\u201D\u201D."},
      {u"H\u00E4n sanoi \u201E\u201Eei\u201C\u201C t\u00E4n\u00E4\u00E4n.", false,
       u"\u201E\u201Eno\u201C\u201C today"},
      {u"\u201EKissa\u201C nukkuu.", false, u"\u201ECat\u201C sleeps."},
      {u"\u2019Tule\u2019! Koira haukkuu.", false, u"\u2019Come\u2019! The dog barks."},
      {u"\u2018It was good\u2019. I was lucky.", true, u"\u2018Se oli hyv\u00E4\u2019. Olin"},
      // Straight quotes typed twice, and typographic ones typed four times.
      {u"Koira \"\"haukkuu\"\".", false, u"\"\"barks\"\"."},
      {u"Se oli \"\"hyv\u00E4\"\", h\u00E4n sanoi.", false, u"\"\"good\"\", he said."},
      {u"The dog is \"\"big\"\" now.", true, u"\"\"iso\"\" nyt."},
      {u"It was \u201C\u201C\u201C\u201Cgood\u201D\u201D\u201D\u201D.", true,
       u"\u201C\u201C\u201C\u201Chyv\u00E4\u201D\u201D\u201D\u201D."},
      {u"Koira \u201E\u201E\u201E\u201Ehaukkuu\u201C\u201C\u201C\u201C.", false,
       u"\u201E\u201E\u201E\u201Ebarks\u201C\u201C\u201C\u201C."},
      // A sentence of marks alone, written back as typed.
      {u"\u201C\u201C\u201D\u201D", false, u"\u201C\u201C\u201D\u201D"},
  };
  for (const ShownCase& c : cases) {
    ExpectShownKeepingMarks(e, c, u"\"\u201C\u201D\u2018\u2019\u201E,");
  }
}

// A right single quote typed beside another mark (a bracket, an asterisk,
// another quote) keeps its shape where the translation loses or adds a mark
// or an apostrophe elsewhere in the sentence, so that its quotes no longer
// pair one to one with the typed ones; a straight quote typed stays
// straight, and an apostrophe the translation writes stays its own.
TEST(TypedText, RightSingleQuotesKeepTheirShapeBesideOtherMarks) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"\u201A\u2019If there are\u2019\u2018 other channels available, \u2019*we will*\u2019 see then.",
       true, u"\u201A\u2019Jos on\u2019\u2018"},
      {u"If it rains, \u2019*we will*\u2019 stay home.", true, u"\u2019*me"},
      {u"The dog\u2019s owner \u2019[said]\u2019 nothing.", true, u"\u2019[sanoi]\u2019"},
      {u"The government\u2019s plan \u2019(is)\u2019 good.", true, u"\u2019(on)\u2019"},
      {u"Finaviasta kerrotaan, ett\u00E4 lentoasemien '\u2018toiminnot pyrit\u00E4\u00E4n\u2019' hoitamaan "
       u"ty\u00F6nseisauksen \u2019(aikana)\u2019 esimiesvoimin.",
       false, u"'\u2018operations are striven\u2019'"},
      {u"Kolme kertaa olympialaisissa kilpaillut 1 500 metrin juoksijan Suzy&& \u2018[Favor Hamiltonin]\u2019 "
       u"uusi kirja on [[her\u00E4tt\u00E4nyt huomiota (...) Yhdysvalloissa]].",
       false, u"metres' runner's Suzy&& \u2018[Favor Hamiltonin]\u2019 competed"},
  };
  for (const ShownCase& c : cases) {
    const std::u16string out = e.Translate(c.text, c.english);
    EXPECT_NE(out.find(c.shown), std::u16string::npos) << ToUtf8(c.text) << " -> " << ToUtf8(out);
  }
}

// A word's closing marks leave it whole, a brace and an ellipsis after the
// full stop or the bracket included, and the word is translated; the marks
// between two words a rule joins stay around the joined words.
TEST(TypedText, RunsOfClosingMarksLeaveTheWord) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"Kissa {nukkuu}.", false, u"{sleeps}."},
      {u"Koira {haukkuu}! Se oli hyv\u00E4.", false, u"{barks}! It was good."},
      {u"The cat {sleeps}.", true, u"{nukkuu}."},
      {u"He saw it {today}...", true, u"{t\u00E4n\u00E4\u00E4n}..."},
      {u"He saw some \u00ABthings\u00BB.", true, u"jotkut \u00ABasioita\u00BB."},
      {u"He saw some {things}.", true, u"jotkut {asioita}."},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"{}.!\u00AB\u00BB");
}

// A bracket pair typed against a word's end, round, square or curly, with a
// single mark or an ellipsis inside, leaves the Finnish word whole: the word
// is translated and the pair comes back as typed, quotes before it too.
TEST(TypedText, BracketsTypedAgainstAWordsEndLeaveTheWord) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"H\u00E4n saattaa hillit\u00E4(#) kulutusta.", false, u"curb(#) consumption"},
      {u"Liitto on tarjonnut parempaa(\u2026) sopimusta.", false, u"better(\u2026) agreement"},
      {u"Sin\u00E4 luit kirjan(\u2026) nopeasti.", false, u"book(\u2026) fast"},
      {u"Me ostimme talon[#] eilen.", false, u"house[#] yesterday"},
      {u"He l\u00E4htiv\u00E4t{@} kotiin eilen.", false, u"left{@} home"},
      {u"Kissat nukkuivat(\\) sohvalla.", false, u"slept(\\) on"},
      {u"Kaikki on sujunut\u2019(&) hyvin.", false, u"\u2019(&) well"},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"()[]{}#@&\\\u2026\u2019");
}

// Where the rules leave out the word a closing mark was typed against
// ("for", "from"), the blank before that word goes with it: the mark closes
// on the word before, single or doubled, for every quote and bracket kind.
TEST(TypedText, ClosingMarkOfALeftOutWordClosesOnTheWordBefore) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"There is no \u00BB\u00BBtime for\u00BB\u00BB monologues.", true,
       u"\u00BB\u00BBaikaa\u00BB\u00BB monologeiksi"},
      {u"The traffic is directed \u00ABto the street from\u00BB the square.", true,
       u"\u00ABkadulle\u00BB "},
      {u"They had no \u201Cmoney for\u201D food.", true, u"\u201Craha\u201D "},
      {u"She has no (time for) games.", true, u"(aika) "},
      {u"The cat is {in the garden from} today.", true, u"{puutarhassa} "},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"(){}\u00AB\u00BB\u201C\u201D");
}

// Brackets typed in a row, round or square, come back as often as typed, in
// both directions, also thousands deep and around a sentence's last word; no
// blank or mark the user did not type comes after them.
TEST(TypedText, RepeatedBracketsComeBack) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"He said ((yes)) today.", true, u"((kyll\u00E4)) t\u00E4n\u00E4\u00E4n."},
      {u"H\u00E4n sanoi ((kyll\u00E4)) t\u00E4n\u00E4\u00E4n.", false, u"((yes)) today."},
      {u"Talo (((iso))) oli t\u00E4ss\u00E4.", false, u"(((big))) was"},
      {u"Talo on iso (((ja vanha))).", false, u"(((and old)))."},
      {u"Se oli (hyv\u00E4).", false, u"(good)."},
      {u"[(yes)]", true, u"[(kyll\u00E4)]"},
      // Round and square ones closing in a row.
      {u"[(kyll\u00E4)]", false, u"[(yes)]"},
      {u"H\u00E4n sanoi [(kyll\u00E4)] t\u00E4n\u00E4\u00E4n.", false, u"[(yes)] today."},
      {u"Se oli ([hyv\u00E4]).", false, u"([good])."},
      {u"He said ([yes]) today.", true, u"([kyll\u00E4]) t\u00E4n\u00E4\u00E4n."},
      {u"(((talo)))", false, u"(((house)))"},
      {u"(((house)))", true, u"(((talo)))"},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"()[].");
  for (const bool english : {false, true}) {
    const std::u16string deep = Repeat(u"(", 10000) + (english ? u"house" : u"talo") +
                                Repeat(u")", 10000);
    const std::u16string out = e.Translate(deep, english);
    EXPECT_EQ(Count(out, u"("), 10000u) << english;
    EXPECT_EQ(Count(out, u")"), 10000u) << english;
  }
}

// Marks of different kinds typed against each other around a word come back
// against each other, opening and closing, in both directions: no blank is
// put between them, and a quote after an opening mark stays a quote.
TEST(TypedText, NestedMarksOfDifferentKindsStayTogether) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"She ({says}) it.", true, u"H\u00E4n ({sanoi}) sen."},
      {u"She [\u00ABsays\u00BB] it.", true, u"[\u00ABsanoi\u00BB]"},
      {u"She (*says*) it.", true, u"(*sanoi*)"},
      {u"She \"(says)\" it.", true, u"\"(sanoi)\""},
      {u"The dog is (\u2018big\u2019) now.", true, u"(\u2018iso\u2019) nyt."},
      {u"The dog is {\u201Cbig\u201D} now.", true, u"{\u201Ciso\u201D} nyt."},
      {u"He said ({that}) it is.", true, u"sanoi ({ett\u00E4})"},
      {u"Koira on \u00AB(iso)\u00BB nyt.", false, u"\u00AB(big)\u00BB now."},
      {u"Koira on {(iso)} nyt.", false, u"{(big)} now."},
      {u"Koira on *[iso]* nyt.", false, u"*[big]* now."},
      {u"Koira on \u2019(iso)\u2019 nyt.", false, u"\u2019(big)\u2019 now."},
      {u"H\u00E4n (\"sanoi\") sen.", false, u"(\"said\")"},
      {u"H\u00E4n \u00AB\"sanoi\"\u00BB sen.", false, u"\u00AB\"said\"\u00BB"},
      {u"H\u00E4n [\"sanoi\"] sen.", false, u"[\"said\"] it."},
      {u"The dog is [\u201Cbig\u201D] now.", true, u"[\u201Ciso\u201D] nyt."},
      {u"We saw [\"two cats\"] yesterday.", true, u"[\"kaksi kissaa\"] eilen."},
  };
  for (const ShownCase& c : cases) {
    ExpectShownKeepingMarks(e, c, u"()[]{}\"'\u00AB\u00BB\u2018\u2019\u201C\u201D*");
    const std::u16string out = e.Translate(c.text, c.english);
    EXPECT_EQ(typed_marks::KeptMarks(out), typed_marks::KeptMarks(c.text)) << ToUtf8(c.text) << " -> " << ToUtf8(out);
  }
}

// Dashes between blanks come back as typed, em dashes and double hyphens
// among them, and the words after a dash that goes on with the sentence get
// no capital.
TEST(TypedText, DashesComeBackAsTyped) {
  Engine& e = Shared();
  const ShownCase cases[] = {
      {u"He came \u2014 and left \u2014 quickly.", true, u"H\u00E4n tuli \u2014 ja"},
      {u"H\u00E4n tuli \u2014 ja meni \u2014 kotiin.", false, u"He came \u2014 and went \u2014 home."},
      {u"She -- the boss -- agreed.", true, u" -- pomo -- "},
      {u"1990\u20132000 -- ok.", true, u"1990\u20132000 -- ok."},
      {u"H\u00E4n tuli \u2013 ja l\u00E4hti.", false, u"He came \u2013 and left."},
      {u"He came \u2013 and left.", true, u"H\u00E4n tuli \u2013 ja"},
      // A verb phrase's last word after a dash keeps the phrase's form: the
      // goal "kotiin" of "go home", not the object "kodin".
      {u"She came \u2014 and went \u2014 home.", true, u"meni \u2014 kotiin."},
      {u"She came - and went - home.", true, u"meni - kotiin."},
      {u"They came \u2014 home.", true, u"He tulivat \u2014 kotiin."},
  };
  for (const ShownCase& c : cases) ExpectShownKeepingMarks(e, c, u"\u2014\u2013-,.");
}

// A comma typed at the end of a line, as the greeting and the closing lines
// of a letter or an e-mail end, comes back there with no stop added, in both
// directions: every greeting alone and before each name, every closing, each
// as a text alone, as the first line before a sentence and between a
// sentence and a name; the words of the line are translated.
TEST(TypedText, CommaEndingALineComesBack) {
  Engine& e = Shared();
  struct Opening {
    std::u16string_view words;
    std::u16string_view sign;  // a word its translation holds; empty: none checked
    bool before_name;
    bool alone;
  };
  struct Direction {
    bool english;
    std::vector<Opening> openings;
    std::vector<std::u16string_view> names;
    std::u16string_view sentence;
  };
  const Direction directions[] = {
      {false,
       {{u"Hei", u"hello", true, true},
        {u"Moi", u"hi", true, true},
        {u"Rakas", u"dear", true, false},
        {u"Hyv\u00E4", u"", true, false},
        {u"Terveisin", u"greetings", false, true},
        {u"Kiitos", u"thank", false, true},
        {u"Kiitos paljon", u"thanks", false, true},
        {u"Yst\u00E4v\u00E4llisin terveisin", u"kind regards", false, true},
        {u"Parhain terveisin", u"best regards", false, true},
        {u"N\u00E4hd\u00E4\u00E4n", u"see you", false, true}},
       {u"Matti", u"Liisa", u"Pekka"},
       u"Tulen huomenna."},
      {true,
       {{u"Hi", u"hei", true, true},
        {u"Hello", u"hei", true, true},
        {u"Dear", u"", true, false},
        {u"Thanks", u"kiitos", false, true},
        {u"Thank you", u"kiitos", false, true},
        {u"Best regards", u"parhain terveisin", false, true},
        {u"Kind regards", u"yst\u00E4v\u00E4llisin terveisin", false, true},
        {u"Yours sincerely", u"kunnioittavasti", false, true},
        {u"See you", u"n\u00E4hd\u00E4\u00E4n", false, true}},
       {u"John", u"Mary", u"Matti"},
       u"I will come tomorrow."},
  };
  for (const Direction& d : directions) {
    for (const Opening& o : d.openings) {
      std::vector<std::u16string> lines;
      if (o.alone) lines.push_back(std::u16string(o.words) + u",");
      if (o.before_name) {
        for (const std::u16string_view name : d.names) {
          lines.push_back(std::u16string(o.words) + u" " + std::u16string(name) + u",");
        }
      }
      for (const std::u16string& line : lines) {
        const std::u16string sentence(d.sentence);
        // The text, and which of its lines is the comma's.
        const std::pair<std::u16string, size_t> texts[] = {
            {line, 0},
            {line + u"\n" + sentence, 0},
            {sentence + u"\n" + line + u"\n" + std::u16string(d.names.front()), 1},
        };
        for (const auto& [text, at] : texts) {
          const std::u16string out = e.Translate(text, d.english);
          std::vector<std::u16string> out_lines;
          for (size_t from = 0;;) {
            const size_t end = out.find(u'\n', from);
            out_lines.push_back(out.substr(from, end == std::u16string::npos ? end : end - from));
            if (end == std::u16string::npos) break;
            from = end + 1;
          }
          ASSERT_EQ(out_lines.size(), static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')) + 1)
              << ToUtf8(text) << " -> " << ToUtf8(out);
          const std::u16string& shown = out_lines[at];
          EXPECT_TRUE(shown.ends_with(u",") && !shown.ends_with(u".,") && Count(shown, u".") == 0)
              << ToUtf8(text) << " -> " << ToUtf8(out);
          EXPECT_NE(Lower(shown).find(o.sign), std::u16string::npos) << ToUtf8(text) << " -> " << ToUtf8(out);
          if (at == 1) EXPECT_TRUE(out_lines.back().ends_with(d.names.front())) << ToUtf8(out);
        }
      }
    }
  }
}

// An en dash typed between two words (a route or a pair of names, two
// words, a number and a word) comes back between their translations, both
// words translated, in both directions: bare, and with the dashed word in
// each pair of marks, which come back as typed.
TEST(TypedText, EnDashBetweenTwoWordsComesBack) {
  Engine& e = Shared();
  struct Case {
    bool english;
    std::u16string_view before, dashed, after;
    std::u16string_view first_sign, second_sign;  // lower case
  };
  const Case cases[] = {
      {false, u"Tie ", u"Helsinki\u2013Tampere", u" on auki.", u"helsinki", u"tampere"},
      {false, u"Juna ", u"Lontoo\u2013Pariisi", u" on nopea.", u"london", u"paris"},
      {false, u"", u"\u00C4iti\u2013lapsi-suhde", u" on t\u00E4rke\u00E4.", u"mother", u"child"},
      {false, u"", u"Koira\u2013kissa-tappelu", u" oli kova.", u"dog", u"cat"},
      {false, u"Se on ", u"10\u2013minuutin", u" k\u00E4vely.", u"10", u"minute"},
      {true, u"The road ", u"London\u2013Paris", u" is open.", u"lontoo", u"pariisi"},
      {true, u"The ", u"Helsinki\u2013Tampere", u" line is long.", u"helsinki", u"tampere"},
      {true, u"The ", u"mother\u2013child", u" bond is strong.", u"\u00E4iti", u"lapsi"},
      {true, u"The ", u"north\u2013south", u" road is closed.", u"pohjoi", u"etel\u00E4"},
      {true, u"It is a ", u"10\u2013minute", u" walk.", u"10", u"minuut"},
  };
  for (const Case& c : cases) {
    std::vector<std::u16string> texts = {std::u16string(c.before) + std::u16string(c.dashed) + std::u16string(c.after)};
    for (const typed_marks::MarkPair& pair : typed_marks::kMarkPairs) {
      texts.push_back(std::u16string(c.before) + std::u16string(pair.open) + std::u16string(c.dashed) +
                      std::u16string(pair.close) + std::u16string(c.after));
    }
    for (const std::u16string& text : texts) {
      const std::u16string out = e.Translate(text, c.english);
      const std::u16string lower = Lower(out);
      const size_t first = lower.find(c.first_sign);
      const size_t dash = out.find(u'\u2013');
      const size_t second = lower.find(c.second_sign, first == std::u16string::npos ? 0 : first);
      EXPECT_TRUE(first != std::u16string::npos && dash != std::u16string::npos && second != std::u16string::npos &&
                  first < dash && dash < second)
          << ToUtf8(text) << " -> " << ToUtf8(out);
      EXPECT_EQ(Count(out, u"\u2013"), Count(text, u"\u2013")) << ToUtf8(text) << " -> " << ToUtf8(out);
      // The marks, the blanks beside them aside: an English article before
      // the marks goes.
      const auto marks = [](std::u16string_view t) {
        std::u16string kept = typed_marks::KeptMarks(t);
        std::erase(kept, u' ');
        return kept;
      };
      EXPECT_EQ(marks(out), marks(text)) << ToUtf8(text) << " -> " << ToUtf8(out);
      EXPECT_TRUE(e.Kept().empty()) << ToUtf8(text);
    }
  }
}

// A line of marks alone comes back as typed, in both directions, also beside
// a translated line; a lone carriage return keeps the line after it.
TEST(TypedText, LinesOfMarksComeBackAsTyped) {
  Engine& e = Shared();
  for (const bool english : {false, true}) {
    for (const std::u16string text :
         {u".,;:-_()[]{}<>\"'", u"........", u"..", u"-", u"!!!", u"...", u"***", u"?"}) {
      EXPECT_EQ(e.Translate(text, english), text) << english;
    }
  }
  EXPECT_EQ(e.En(u"He sent pictures\r."), u"H\u00E4n l\u00E4hetti kuvia\r.");
  EXPECT_EQ(e.Fi(u"Talo on iso.\r\n-\r\nKoira on pieni."), u"The house is big.\r\n-\r\nThe dog is small.");
}

// A quote or bracket that closes a question, an exclamation, a full stop or
// an ellipsis before a word in small letters (a dialogue tag): the sentence
// goes on there, the marks come back in their order, the blank after them
// stays and the tag keeps its small letter, for every closing mark and end
// mark; the pronoun "I" of a tag keeps its capital.
TEST(TypedText, DialogueTagsGoOnTheSentence) {
  Engine& e = Shared();
  struct Pair {
    std::u16string_view open, close;
  };
  constexpr Pair kPairs[] = {
      {u"\"", u"\""},         {u"\u201C", u"\u201D"}, {u"\u2018", u"\u2019"}, {u"'", u"'"},
      {u"\u00AB", u"\u00BB"}, {u"\u00BB", u"\u00BB"}, {u"\u201E", u"\u201C"}, {u"\u201A", u"\u2018"},
      {u"\u2019", u"\u2019"}, {u"(", u")"},           {u"[", u"]"},           {u"{", u"}"},
      {u"*", u"*"},
  };
  struct Direction {
    bool english;
    std::u16string_view words, tag, tag_shown;
  };
  constexpr Direction kDirections[] = {
      {false, u"Tule t\u00E4nne", u" h\u00E4n sanoi.", u" he said."},
      {true, u"Come here", u" she said.", u" h\u00E4n sanoi."},
  };
  for (const Direction& d : kDirections) {
    for (const Pair& p : kPairs) {
      for (const std::u16string_view end : {u"?", u"!", u".", u"...", u"\u2026"}) {
        // The English table writes a typed "…" as a full stop (its ellipsis
        // row), a loss of its own.
        if (!d.english && end == u"\u2026") continue;
        const std::u16string text = std::u16string(p.open) + std::u16string(d.words) +
                                    std::u16string(end) + std::u16string(p.close) +
                                    std::u16string(d.tag);
        const std::u16string out = e.Translate(text, d.english);
        const std::u16string tail = std::u16string(end) + std::u16string(p.close) + std::u16string(d.tag_shown);
        EXPECT_TRUE(out.starts_with(p.open) && out.ends_with(tail))
            << ToUtf8(text) << " -> " << ToUtf8(out);
      }
    }
  }
  // Two closing marks of other kinds after the end mark.
  const std::pair<std::u16string_view, std::u16string_view> nested[] = {
      {u"{'Miss\u00E4 sin\u00E4 olet...'} h\u00E4n sanoi.", u"{'Where you are...'} he said."},
      {u"{(Se oli hyv\u00E4...)} h\u00E4n kysyi.", u"{(It was good...)} he asked."},
      {u"\u2019[Tule...]\u2019 h\u00E4n kysyi.", u"\u2019[Come...]\u2019 he asked."},
      {u"\u201A(Se oli hyv\u00E4.)\u2018 h\u00E4n sanoi.", u"\u201A(It was good.)\u2018 he said."},
  };
  for (const auto& [text, shown] : nested) EXPECT_EQ(e.Fi(std::u16string(text)), shown);
  EXPECT_EQ(e.En(u"\u00AB\"It was good.\"\u00BB she shouted."), u"\u00AB\"Se oli hyv\u00E4.\"\u00BB h\u00E4n huusi.");
  EXPECT_EQ(e.En(u"{(It was good\u2026)} she shouted."), u"{(Se oli hyv\u00E4\u2026)} h\u00E4n huusi.");
  // The dialogue tags a user's trial typed.
  EXPECT_EQ(e.Fi(u"\"Miss\u00E4 sin\u00E4 olet?\" h\u00E4n kysyi."), u"\"Where you are?\" he asked.");
  EXPECT_EQ(e.Fi(u"\u00BBTule!\u00BB h\u00E4n sanoi."), u"\u00BBCome!\u00BB he said.");
  EXPECT_EQ(e.En(u"'Stop!' she shouted."), u"'Este!' h\u00E4n huusi.");
  // A quoted question is read as the bare question, with its tag after it.
  EXPECT_EQ(e.En(u"\"Are you ready?\" mother asked."),
            u"\"" + e.En(u"Are you ready?") + u"\" \u00E4iti kysyi.");
  EXPECT_EQ(e.En(u"\u00ABDo you speak English?\u00BB she asked."),
            u"\u00AB" + e.En(u"Do you speak English?") + u"\u00BB h\u00E4n kysyi.");
  EXPECT_EQ(e.Fi(u"\"Tule!\" min\u00E4 sanoin."), u"\"Come!\" I said.");
  EXPECT_TRUE(e.En(u"(Where are you\u2026) he asked.").ends_with(u"\u2026) h\u00E4n kysyi."));
}

// A quoted clause before a dialogue tag is read as the bare sentence, its
// end mark (or comma) as typed, and the tag's noun, bare or after a
// possessive word, is its subject; the words after a colon and a tag in
// small letters translate a possessive word that opens them, whatever it is.
TEST(TypedText, DialogueTagsReadTheirNounAndPossessiveWord) {
  Engine& e = Shared();
  struct Case {
    bool english;
    std::u16string_view clause, end, tag, tag_shown;
  };
  constexpr Case kCases[] = {
      {true, u"I need help", u",", u" the boy said.", u" poika sanoi."},
      {true, u"It was good", u",", u" the tall woman said.", u" pitk\u00E4 nainen sanoi."},
      {true, u"I am tired", u"\u2026", u" the boy said.", u" poika sanoi."},
      {true, u"Did you sleep well", u"?", u" my mother asked.", u" minun \u00E4itini kysyi."},
      {true, u"We are ready", u".", u" my brother said.", u" minun veljeni sanoi."},
      {true, u"Where is the car", u"?", u" his sister replied.", u" h\u00E4nen sisarensa vastasi."},
      {true, u"We went home", u"!", u" our teacher said.", u" meid\u00E4n opettajamme sanoi."},
      {true, u"I need water", u",", u" her friend asked.", u" h\u00E4nen yst\u00E4v\u00E4ns\u00E4 kysyi."},
      {false, u"Se oli hyv\u00E4", u"...", u" poika sanoi.", u" the boy said."},
      {false, u"Tule", u"\u2026", u" \u00E4itini kysyi.", u" my mother asked."},
  };
  for (const Case& c : kCases) {
    // The bare sentence, read as a question or an exclamation where the
    // clause ends so, without its end mark.
    const bool own_end = c.end == u"?" || c.end == u"!";
    std::u16string bare = e.Translate(std::u16string(c.clause) + std::u16string(own_end ? c.end : u"."), c.english);
    bare.pop_back();
    const std::u16string text =
        u"\"" + std::u16string(c.clause) + std::u16string(c.end) + u"\"" + std::u16string(c.tag);
    EXPECT_EQ(e.Translate(text, c.english), u"\"" + bare + std::u16string(c.end) + u"\"" + std::u16string(c.tag_shown))
        << ToUtf8(text);
  }
  // A quoted title before a comma opens no tag: the list after it is the
  // object ("sanomalehti\u00E4", not "sanomalehdet").
  EXPECT_NE(e.En(u"He read the book \"Dune\", newspapers and comics.").find(u"sanomalehti\u00E4"), std::u16string::npos);
  for (const std::u16string_view possessive : {u"my", u"your", u"his", u"her", u"its", u"our", u"their"}) {
    for (const std::u16string_view opening : {u"He said: ", u"\"Is it late?\" ", u"\"It is late.\" ", u"\"It is late!\" "}) {
      const std::u16string text = std::u16string(opening) + std::u16string(possessive) + u" brother said it.";
      const std::u16string out = e.En(text);
      EXPECT_EQ((u" " + out + u" ").find(u" " + std::u16string(possessive) + u" "), std::u16string::npos)
          << ToUtf8(text) << " -> " << ToUtf8(out);
      EXPECT_NE(out.find(u" velj"), std::u16string::npos) << ToUtf8(text) << " -> " << ToUtf8(out);
    }
  }
}

// A text, its direction and its whole translation.
struct TranslationCase {
  bool english;
  std::u16string_view text, translation;
};

void ExpectTranslations(Engine& e, std::span<const TranslationCase> cases) {
  for (const TranslationCase& c : cases) {
    EXPECT_EQ(typed_marks::Escaped(e.Translate(std::u16string(c.text), c.english)),
              typed_marks::Escaped(c.translation))
        << typed_marks::Escaped(c.text);
  }
}

// A line that ends in a mark without an end mark comes back without one: the
// full stop the cleaning supplied is not shown after a single mark or a
// closing run, and a one-word line keeps them all.
TEST(TypedText, MarkAtAnUnpunctuatedLineEndComesBack) {
  constexpr TranslationCase kCases[] = {
      {false, u"Koira&", u"Dog&"},
      {false, u"Tule/", u"Come/"},
      {false, u"Kyll\u00E4/", u"Yes/"},
      {false, u"Koira haukkuu#", u"The dog barks#"},
      {false, u"Kissa nukkuu)", u"The cat sleeps)"},
      {false, u"(talo)", u"(house)"},
      {false, u"[{\u201Ckoira\u201D}]", u"[{\u201Cdog\u201D}]"},
      {false, u"Tule\u00BB", u"Come\u00BB"},
      {true, u"Yes/", u"Kyll\u00E4/"},
      {true, u"The dog barks&", u"Koira haukkuu&"},
      {true, u"The cat sleeps)", u"Kissa nukkuu)"},
      {true, u"[{\u201Cdog\u201D}]", u"[{\u201Ckoira\u201D}]"},
  };
  ExpectTranslations(Shared(), kCases);
}

// A capital is added only where a sentence really starts: none after a line
// break inside a sentence, a colon or a dash, nor inside a long run of
// blanks; a list of lines none of which ends a sentence keeps its capitals.
TEST(TypedText, NoCapitalWhereASentenceGoesOn) {
  Engine& e = Shared();
  EXPECT_EQ(e.Fi(u"T\u00E4m\u00E4 lause jatkuu\nseuraavalle riville."),
            u"This sentence is continuing\nto next row.");
  EXPECT_EQ(e.En(u"This sentence goes on\r\nto the next line."),
            u"T\u00E4m\u00E4 lause jatkuu\r\nseuraavalle linjalle.");
  EXPECT_NE(e.Fi(u"Huom: t\u00E4m\u00E4 on t\u00E4rke\u00E4\u00E4.").find(u": this"),
            std::u16string::npos);
  const std::u16string blanks(100000, u' ');
  const std::u16string out = e.Fi(u"Talo" + blanks + u"on iso.");
  EXPECT_NE(out.find(u" is big."), std::u16string::npos) << ToUtf8(out.substr(out.size() - 20));
  EXPECT_EQ(e.Fi(u"talo\nauto"), u"House\nCar");
}

// A smiley or a heart comes back where it was typed, with the comma, colon
// or semicolon typed before it, and the capital typed after it stays; one
// that opens a line after a line end (either kind) leaves the sentence after
// it its colon and capital, in both directions.
TEST(TypedText, SmileysAfterMarksAndAtALinesStartComeBack) {
  constexpr TranslationCase kCases[] = {
      {false, u"Kiitos.\n:) N\u00E4hd\u00E4\u00E4n huomenna.", u"Thank you.\n:) See you tomorrow."},
      {false, u"Kiitos.\r\n;-) N\u00E4hd\u00E4\u00E4n huomenna.", u"Thank you.\r\n;-) See you tomorrow."},
      {true, u"Thanks.\n:D See you tomorrow.", u"Kiitos.\n:D N\u00E4hd\u00E4\u00E4n huomenna."},
      {true, u"Great, :) see you tomorrow.", u"Mahtavaa, :) n\u00E4hd\u00E4\u00E4n huomenna."},
      {true, u"Great; :( see you tomorrow.", u"Mahtavaa; :( n\u00E4hd\u00E4\u00E4n huomenna."},
      {true, u"Update: ;-) all good.", u"P\u00E4ivitys: ;-) kaikki hyv\u00E4."},
      {true, u"Thanks! <3 See you.", u"Kiitos! <3 N\u00E4hd\u00E4\u00E4n."},
      {false, u"Uutinen: :) me voitimme.", u"News: :) we won."},
      {false, u"Koira haukkuu, :D kissa nukkuu.", u"The dog barks, :D the cat is sleeping."},
      {false, u"(Koira haukkuu, :))", u"(The dog barks, :))"},
  };
  ExpectTranslations(Shared(), kCases);
  // A heart glued to a word is a comparison, which stays in its sentence.
  const std::u16string compared = Shared().En(u"If x<3 then stop.");
  EXPECT_NE(compared.find(u"x<3 "), std::u16string::npos) << ToUtf8(compared);
}

// Blanks that open a line (an indent) come back as typed, in both directions.
TEST(TypedText, IndentsComeBackAsTyped) {
  Engine& e = Shared();
  EXPECT_EQ(e.Fi(u"   Koira on pieni."), u"   The dog is small.");
  EXPECT_EQ(e.En(u"   The dog is small."), u"   Koira on pieni.");
  EXPECT_EQ(e.Fi(u"Talo on iso.\n    Koira on pieni."), u"The house is big.\n    The dog is small.");
}

// A control character typed between two words (a NUL, a bell, a form feed,
// an escape) separates them as a blank would: both words are translated and
// the character comes back where it was typed, in both directions; so also
// one before or after a sentence.
TEST(TypedText, ControlCharactersBetweenWordsComeBack) {
  Engine& e = Shared();
  for (const char16_t c : {u'\0', u'\x01', u'\x07', u'\x0B', u'\x0C', u'\x1B', u'\x1F'}) {
    const std::u16string mark(1, c);
    const std::u16string fi = e.Fi(u"H\u00E4n" + mark + u"meni kotiin.");
    EXPECT_EQ(fi, u"He" + mark + u"went home.") << int(c) << ": " << ToUtf8(fi);
    const std::u16string en = e.En(u"He" + mark + u"went home.");
    EXPECT_NE(en.find(u"H\u00E4n" + mark), std::u16string::npos) << int(c) << ": " << ToUtf8(en);
    EXPECT_EQ(Count(en, mark), 1u) << int(c) << ": " << ToUtf8(en);
    // Before or after a sentence it stays outside it, as a blank would.
    EXPECT_EQ(e.Fi(mark + u"Talo on iso."), mark + u"The house is big.") << int(c);
    EXPECT_EQ(e.Fi(u"Talo on iso." + mark), u"The house is big." + mark) << int(c);
  }
  // Between two sentences it leaves the second its capital.
  EXPECT_EQ(e.Fi(u"H\u00E4n tuli." + std::u16string(1, u'\0') + u"Se meni."),
            u"He came." + std::u16string(1, u'\0') + u"It went.");
  EXPECT_EQ(e.En(u"The house is big.\x07 The dog is small."), u"Talo on iso.\x07 Koira on pieni.");
  // A sentence of more words than the arrays hold, its words between NULs,
  // is translated in pieces as one between blanks is.
  const std::u16string nul(1, u'\0');
  const std::u16string long_text = Repeat(u"talo" + nul, 2999) + u"talo on iso.";
  const std::u16string out = e.Fi(long_text);
  EXPECT_EQ(Count(Lower(out), u"house"), 3000u);
  EXPECT_EQ(Count(out, nul), 2999u);
  EXPECT_TRUE(e.Kept().empty());
}

// An emoji before a noun is copied as typed, with no case ending after it.
TEST(TypedText, EmojiTakesNoCaseEnding) {
  Engine& e = Shared();
  const std::u16string out = e.En(u"He ate \U0001F600 pizza.");
  EXPECT_NE(out.find(u"\U0001F600 pizza"), std::u16string::npos) << ToUtf8(out);
  EXPECT_NE(e.Fi(u"H\u00E4n s\u00F6i \U0001F600 pizzan.").find(u"ate \U0001F600 pizza."),
            std::u16string::npos);
  for (const bool english : {false, true}) {
    EXPECT_EQ(e.Translate(u"\U0001F600 pizza", english), u"\U0001F600 pizza") << english;
  }
  // Before a noun in the case a preposition gives, the noun alone takes it.
  const std::pair<std::u16string, std::u16string_view> cases[] = {
      {u"He came out of \U0001F600 house.", u" \U0001F600 talosta."},
      {u"He came from \U0001F600 house.", u" \U0001F600 talosta."},
      {u"He is in \U0001F600 house.", u" \U0001F600 talossa."},
      {u"He is on \U0001F600 roof.", u" \U0001F600 katolla."},
      {u"They live in \U0001F600 houses.", u" \U0001F600 taloissa."},
  };
  for (const auto& [text, shown] : cases) {
    const std::u16string translated = e.En(text);
    EXPECT_NE(translated.find(shown), std::u16string::npos) << ToUtf8(text) << " -> " << ToUtf8(translated);
  }
}

// After "to" and "into" too the emoji is copied bare ("😀iin" was written),
// and the word after it takes the case it takes with no emoji before it.
TEST(TypedText, EmojiAfterToTakesNoCaseEnding) {
  Engine& e = Shared();
  const std::u16string emoji = u"\U0001F600";
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"He went to ", u"house."},         {u"He went into ", u"house."},
      {u"They walked to ", u"houses."},    {u"She ran into ", u"kitchen."},
      {u"We drove to ", u"the city."},     {u"He went to ", u"Boston."},
  };
  for (const auto& [before, after] : cases) {
    const std::u16string translated = e.En(before + emoji + u" " + after);
    EXPECT_EQ(translated.find(emoji + u"i"), std::u16string::npos) << ToUtf8(translated);
    EXPECT_EQ(ReplaceAll(translated, emoji + u" ", u""), e.En(before + after))
        << ToUtf8(before + emoji + u" " + after) << " -> " << ToUtf8(translated);
  }
  EXPECT_EQ(e.En(u"He went to " + emoji + u"."), u"H\u00E4n meni " + emoji + u".");
}


// A typed line and a piece its translation holds, marks and blanks as typed.
struct TypedPiece {
  bool english_source;
  std::u16string_view text;
  std::u16string_view piece;
};

void ExpectPieces(std::span<const TypedPiece> cases) {
  Engine& e = Shared();
  for (const TypedPiece& c : cases) {
    const std::u16string out = e.Translate(std::u16string(c.text), c.english_source);
    EXPECT_NE(out.find(c.piece), std::u16string::npos)
        << ToUtf8(c.text) << "\n  gave: " << ToUtf8(out) << "\n  lacks: " << ToUtf8(c.piece);
  }
}

// A mark typed beside a word the rules join, drop or move stays in its place:
// the opening quote of an -ing form after "is" or "are", which takes the
// auxiliary's slot; the bracket after the comma of a swapped -va participle;
// a dash between blanks where the rules add or drop commas; a slash inside a
// word, with no blanks, and a date, fraction or unit with a slash kept whole.
TEST(TypedText, MarksStayBesideJoinedAndMovedWords) {
  constexpr TypedPiece kCases[] = {
      {true, u"The radio is \"changing\" fast.", u"Radio \"vaihtamassa\" "},
      {true, u"BBC Radio 3 is \"turning into\" Classic FM.", u"3 \"muuttumassa\" "},
      {true, u"The dogs are \"running\" home.", u"Koirat \"juoks"},
      {true, u"The price is (rising) quickly.", u"(nous"},
      {false, u"Tietokoneita valmistava Hewlett-Packard (HP) aikoo v\u00E4hent\u00E4\u00E4 "
              u"ty\u00F6paikkoja.", u", (HP) intends"},
      {true, u"It is awful - a boy who comes here.", u"kauhea - poika, joka"},
      {true, u"It seems to be - I like the word \"dumbing down\" - but it seems good.",
       u"olla - min\u00E4"},
      {true, u"It seems to be - I like the word \"dumbing down\" - but it seems good.",
       u"\" - mutta"},
      {false, u"Kuutin mukaan on hyvin t\u00E4rke\u00E4\u00E4, miten Sipil\u00E4 esiintyy "
              u"tv:ss\u00E4 - valuuko hiki, vapisevatko k\u00E4det.", u"tv:ss\u00E4 - "},
      {true, u"The market/warehouse opened.", u"Markkina/varasto "},
      {false, u"Koira/kissa haukkuu.", u"Dog/cat "},
      {true, u"After 9/11 I left.", u"9/11 "},
      {false, u"Se tapahtui 9/11 j\u00E4lkeen.", u"9/11"},
      {true, u"Simon pitched 6 1/3 innings.", u"6 1/3 "},
      {false, u"Auto ajoi 100 km/h.", u"100 km/h."},
      {true, u"The train went 80 km/h.", u"80 km/h."},
  };
  ExpectPieces(kCases);
}

// A run of asterisks around a word ("**bold**") leaves the word to be
// translated, as one asterisk does; an ellipsis typed against the first word
// stays before it, and the word keeps its small letter.
TEST(TypedText, WordsBesideRunsOfMarksAreTranslated) {
  constexpr TypedPiece kCases[] = {
      {false, u"Se on **t\u00E4rke\u00E4** asia.", u"is **important** "},
      {true, u"This is **very** important.", u"on **hyvin** "},
      {false, u"Koira on ***iso*** el\u00E4in.", u"***big*** "},
      {false, u"Se on *t\u00E4rke\u00E4* asia.", u"*important*"},
      {true, u"...and then he left.", u"...ja sitten h\u00E4n l\u00E4hti."},
      {true, u"\u2026and then he left.", u"\u2026ja sitten"},
      {false, u"...ja sitten h\u00E4n l\u00E4hti.", u"...and "},
      {false, u"\u2026ja sitten h\u00E4n nauroi.", u"\u2026and "},
      {false, u"H\u00E4n tuli. ...ja sitten h\u00E4n nauroi.", u"came. ...and "},
      {false, u"...Tule t\u00E4nne.", u"...Come here."},
  };
  ExpectPieces(kCases);
}

// A word copied into Finnish output keeps the capitals typed inside it, and
// the sentence its first capital where the typed one opens a part after a
// hyphen; a word that only begins like a typed one is left alone.
TEST(TypedText, CapitalsTypedInsideWordsStay) {
  constexpr TypedPiece kCases[] = {
      {true, u"AT&T is big.", u"AT&T on iso."},
      {true, u"H&M is big.", u"H&M on iso."},
      {true, u"He saw AT&T today.", u"AT&Tin"},
      {true, u"It was 20 \u00B0C.", u"20 \u00B0C."},
      {true, u"It costs 3 EUR.", u"3 EUR."},
      {true, u"John McDonnell said it.", u"John McDonnell "},
      {true, u"The ex-Brentford coach left.", u"Ex-Brentford "},
      {true, u"An eBay seller called me.", u"eBay "},
      {false, u"H&M on iso.", u"H&M is big."},
      {false, u"Ulkona oli 30 \u00B0C.", u"30 \u00B0C."},
  };
  ExpectPieces(kCases);
  EXPECT_EQ(Shared().En(u"US troops believe us.").find(u"USk"), std::u16string::npos);
}

// The English output's "…" becomes a full stop only where it ends a
// sentence, and the capital typed after it stays; elsewhere it stays as
// typed, with its blanks.
TEST(TypedText, EllipsisBecomesAStopOnlyWhereASentenceEnds) {
  constexpr TypedPiece kCases[] = {
      {false, u"Se oli pitk\u00E4\u2026 L\u00E4het\u00E4 se.", u"long. Send it."},
      {false, u"Se oli pitk\u00E4\u2026 Tule t\u00E4nne.", u"long. Come here."},
      {false, u"H\u00E4n sanoi \u2026 Helsingin Sanomille.", u"said \u2026 Helsinki"},
      {false, u"Se oli pitk\u00E4\u2026 ja kaunis.", u"long\u2026 and beautiful."},
      {false, u"Se oli pitk\u00E4\u2026", u"long\u2026"},
  };
  ExpectPieces(kCases);
}

}  // namespace
}  // namespace kelvor
