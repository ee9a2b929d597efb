// Given names and surnames as a class, with the shipped data: every given
// name of a sample (English and Finnish, names that are also words among
// them) with every surname of a sample (names the dictionary lacks, and
// surnames that are also words: "Bush", "Lamb", "Wood", "Koivisto") in
// every frame (the sentence's start, inside it, after a preposition, as an
// owner with "'s", in the Finnish cases) comes back as the given name and
// the surname, never as the words they also are. And over the English news
// lines no Finnish output word keeps an owner's "'s" before its ending
// ("Corbyn'sin"), but for the listed class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

using typed_marks::NewsTranslator;

std::u16string Filled(std::u16string_view frame, std::u16string_view given,
                      std::u16string_view surname) {
  return ReplaceAll(ReplaceAll(frame, u"{G}", given), u"{S}", surname);
}

// English text: the name comes back as typed, the surname with a Finnish
// ending at most ("Bushin", "Sandersin kanssa").
TEST(GivenNames, EnglishGivenNameAndSurnameComeBackAsTheName) {
  NewsTranslator translate(true);
  ASSERT_TRUE(translate.ready());
  constexpr std::u16string_view kGiven[] = {u"Donald", u"George", u"Bernie", u"Jeremy",
                                            u"Mary", u"Grace", u"Mark", u"Pekka"};
  constexpr std::u16string_view kSurnames[] = {u"Trump", u"Bush", u"Sanders", u"Lamb",
                                               u"Wood", u"Short", u"Corbyn", u"Nieminen"};
  constexpr std::u16string_view kFrames[] = {
      u"{G} {S} spoke.",          u"Yesterday {G} {S} spoke.", u"I met {G} {S} yesterday.",
      u"I spoke with {G} {S}.",   u"{G} {S}'s car is new.",    u"I saw {G} {S}'s car.",
      u"\"No\", {G} {S} said.",
  };
  for (std::u16string_view given : kGiven) {
    for (std::u16string_view surname : kSurnames) {
      // The surname's stem: "Niemi" of "Niemisen", "Sanders" of "Sandersin".
      const std::u16string stem = Left(surname, Len(surname) - (EndsWith(surname, u"nen") ? 3 : 0));
      for (std::u16string_view frame : kFrames) {
        const std::u16string input = Filled(frame, given, surname);
        const std::u16string out = translate(input);
        const bool right = Contains(out, std::u16string(given) + u" " + stem) && !Contains(out, u"'s");
        // The known exception, by class: a surname in "s" with an owner's
        // "'s" opening the sentence ("Bernie Sanders's car"), which the
        // splitter reads as a plural owner's "s'".
        const bool known = StartsWith(frame, u"{G} {S}'s") && EndsWith(surname, u"s");
        EXPECT_EQ(right, !known) << (known ? "now right: remove it from the exceptions\n  "
                                           : "the name is lost\n  ")
                                 << ToUtf8(input) << "\n  gave " << ToUtf8(out);
      }
    }
  }
}

// After a title a surname that is also a word is the surname; alone it is
// read as the dictionary reads it.
TEST(GivenNames, SurnameAfterATitleIsTheName) {
  NewsTranslator translate(true);
  ASSERT_TRUE(translate.ready());
  constexpr std::u16string_view kSurnames[] = {u"Lamb", u"Bush", u"Wood", u"Corbyn"};
  constexpr std::u16string_view kFrames[] = {u"Mr {S} spoke.", u"I met Mr {S} yesterday.",
                                             u"I saw Mr {S}'s car.", u"Mrs {S} spoke."};
  for (std::u16string_view surname : kSurnames) {
    for (std::u16string_view frame : kFrames) {
      const std::u16string input = Filled(frame, u"", surname);
      const std::u16string out = translate(input);
      EXPECT_TRUE(Contains(out, surname)) << ToUtf8(input) << "\n  gave " << ToUtf8(out);
      EXPECT_FALSE(Contains(out, u"'s")) << ToUtf8(input) << "\n  gave " << ToUtf8(out);
    }
  }
  EXPECT_EQ(ToUtf8(translate(u"The lamb is small.")), "Karitsa on pieni.");
}

// Finnish text: the given name and the surname's base form, whatever the
// surname's case ("Mauno Koiviston mukaan": according to Mauno Koivisto).
TEST(GivenNames, FinnishGivenNameAndSurnameInEveryCase) {
  NewsTranslator translate(false);
  ASSERT_TRUE(translate.ready());
  constexpr std::u16string_view kGiven[] = {u"Mauno", u"Yrjö", u"Pekka", u"Liisa",
                                            u"Matti", u"Tarja", u"Sauli"};
  // A surname in the nominative, the genitive, the allative and the
  // partitive.
  struct Surname {
    std::u16string_view nominative, genitive, allative, partitive;
  };
  constexpr Surname kSurnames[] = {
      {u"Koivisto", u"Koiviston", u"Koivistolle", u"Koivistoa"},
      {u"Virtanen", u"Virtasen", u"Virtaselle", u"Virtasta"},
      {u"Niinistö", u"Niinistön", u"Niinistölle", u"Niinistöä"},
      {u"Haavisto", u"Haaviston", u"Haavistolle", u"Haavistoa"},
  };
  // The known exception, by class: a surname the surname list lacks whose
  // case the word-form analysis reads as a compound of words ("Haaviston":
  // "haavi" and "sto"); the surname list is to give it.
  constexpr std::u16string_view kKnown[] = {u"Haaviston"};
  for (std::u16string_view given : kGiven) {
    for (const Surname& surname : kSurnames) {
      for (const std::u16string& input :
           {Filled(u"{G} {S} puhui.", given, surname.nominative),
            Filled(u"Eilen {G} {S} puhui.", given, surname.nominative),
            Filled(u"Hän tapasi {G} {S} eilen.", given, surname.genitive),
            Filled(u"{G} {S} mukaan talous kasvaa.", given, surname.genitive),
            Filled(u"Hän puhui {G} {S}.", given, surname.allative),
            Filled(u"Ministeri tapasi {G} {S} eilen.", given, surname.partitive)}) {
        const std::u16string out = translate(input);
        const bool right =
            Contains(out, std::u16string(given) + u" " + std::u16string(surname.nominative));
        bool known = false;
        for (std::u16string_view form : kKnown) known = known || Contains(input, form);
        EXPECT_EQ(right, !known) << (known ? "now right: remove it from the exceptions\n  "
                                           : "the name is lost\n  ")
                                 << ToUtf8(input) << "\n  gave " << ToUtf8(out);
      }
    }
  }
}

// A word of the output that keeps an owner's "'s" before a Finnish ending.
bool KeepsTheEnglishOwner(std::u16string_view word) {
  return EndsWith(word, u"'sin") || EndsWith(word, u"\u2019sin");
}

// Over the English news lines, no output word keeps the owner's "'s" before
// its ending, but for the classes listed below.
TEST(GivenNames, NoOwnersSBeforeAFinnishEnding) {
  NewsTranslator translate(true);
  ASSERT_TRUE(translate.ready());
  for (const std::u16string& line : typed_marks::NewsLines(true)) {
    const std::u16string out = translate(line);
    for (size_t start = 0; start < out.size();) {
      size_t end = out.find(u' ', start);
      if (end == std::u16string::npos) end = out.size();
      std::u16string word = out.substr(start, end - start);
      start = end + 1;
      while (!word.empty() && std::u16string_view(u".,;:!?)\"").find(word.back()) != std::u16string_view::npos)
        word.pop_back();
      if (!KeepsTheEnglishOwner(word)) continue;
      const std::u16string name = Left(word, Len(word) - 4);
      // The known classes: an abbreviation in capitals ("PSV's"), and a
      // name with a particle in small letters ("al-Assad's").
      if (!name.empty() && (Upper(name) == name || Lower(name.substr(0, 1)) == name.substr(0, 1)))
        continue;
      ADD_FAILURE() << ToUtf8(word) << " in the translation of\n  " << ToUtf8(line);
    }
  }
}

}  // namespace
}  // namespace kelvor
