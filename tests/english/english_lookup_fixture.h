// A small English dictionary loaded for a translation from English, and a
// way to put a sentence into the source tokens, for the tests of the English
// lookup helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ustr.h"
#include "state/state.h"
#include "tests/english/english_sentence.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor::testing {

class EnglishLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddEnglish(u"walk", {{u"kävellä", 3}, {u"kävely", 1}});
    fx.AddEnglish(u"build", {{u"rakentaa", 3}});
    fx.AddEnglish(u"building", {{u"rakennus", 1}});
    fx.AddEnglish(u"apple", {{u"omena", 1}});
    fx.AddEnglish(u"need", {{u"tarvita", 3}, {u"tarve", 1}});
    fx.AddEnglish(u"knife", {{u"veitsi", 1}});
    fx.AddEnglish(u"cost", {{u"kustannus", 1}, {u"maksaa", 3}});
    fx.AddEnglish(u"coy", {{u"häveliäs", 5}});
    fx.AddEnglish(u"wolf", {{u"susi", 1}});
    fx.AddEnglish(u"stop", {{u"pysähtyä", 3}});
    fx.AddEnglish(u"try", {{u"yrittää", 3}});
    fx.AddEnglish(u"hope", {{u"toive", 1}, {u"toivoa", 3}});
    // Headwords that stand before the right stem in the searches, and
    // entries whose first reading is a noun.
    fx.AddEnglish(u"trie", {{u"trie-puu", 1}});
    fx.AddEnglish(u"stud", {{u"nasta", 1}});
    fx.AddEnglish(u"study", {{u"tutkimus", 1}, {u"opiskella", 3}});
    fx.AddEnglish(u"cop", {{u"poliisi", 1}, {u"napata", 3}});
    fx.AddEnglish(u"cope", {{u"selviytyä", 3}});
    fx.AddEnglish(u"copy", {{u"kopio", 1}, {u"kopioida", 3}});
    fx.AddEnglish(u"us", {{u"meitä", 9}});
    fx.AddEnglish(u"not", {{u"ei", 9}});
    fx.AddEnglish(u"note", {{u"muistiinpano", 1}, {u"merkitä", 3}});
    fx.AddEnglish(u"hop", {{u"humala", 1}, {u"hypätä", 3}});
    fx.AddEnglish(u"die", {{u"kuolla", 3}});
    fx.AddEnglish(u"dye", {{u"väri", 1}, {u"värjätä", 3}});
    fx.AddEnglish(u"tie", {{u"solmio", 1}, {u"sitoa", 3}});
    fx.AddEnglish(u"tying", {{u"sidonta", 3}});
    fx.AddEnglish(u"love", {{u"rakkaus", 1}, {u"rakastaa", 3}});
    fx.AddEnglish(u"use", {{u"käyttää", 3}, {u"käyttö", 1}});
    fx.AddEnglish(u"green", {{u"vihreä", 5}});
    fx.AddEnglish(u"fine", {{u"sakko", 8}, {u"hieno", 5}});
    fx.AddEnglish(u"paris", {{u"Pariisi", 2}});
    fx.AddEnglish(u"sunk", {{u"upotettu", 6}, {u"uponnut", 1}});
    fx.AddEnglish(u"sank", {{u"upposi", 7}});
    fx.AddEnglish(u"bore", {{u"kantaa", 7}, {u"tylsistyttää", 3}});
    fx.AddEnglish(u"run", {{u"juosta", 3}, {u"juoksu", 1}});
    fx.AddEnglish(u"house", {{u"talo", 1}});
    fx.AddEnglish(u"go", {{u"mennä", 3}});
    fx.AddEnglish(u"wed", {{u"vihkiä", 3}});
    fx.AddEnglish(u"pump", {{u"pumppu", 1}, {u"pumpata", 3}});
    fx.AddEnglish(u"ceiling", {{u"katto", 1}});
    fx.AddEnglish(u"london", {{u"Lontoo", 2}});
    fx.AddEnglish(u"park", {{u"puisto", 1}, {u"pysäköidä", 3}});
    fx.AddEnglish(u"parked", {{u"pysäköity", 5}});
    // Phrases.
    fx.AddEnglish(u"take", {{u"ottaa", 3}});
    fx.AddEnglish(u"take # look", {{u"vilkaista", 3}});
    fx.AddEnglish(u"take # look at", {{u"katsoa", 3}});
    fx.AddEnglish(u"take care", {{u"pitää huolta itsestään", 3}});
    fx.AddEnglish(u"take care of", {{u"pitää huolta", 3}});
    fx.AddEnglish(u"take # lead", {{u"ottaa johto", 3}});
    fx.AddEnglish(u"front", {{u"etuosa", 1}});
    fx.AddEnglish(u"in front", {{u"edessä", 9}});
    fx.AddEnglish(u"in front of", {{u"jonkin edessä", 9}});
    fx.AddEnglish(u"as", {{u"kuin", 9}});
    fx.AddEnglish(u"as a matter of fact", {{u"itse asiassa", 9}});
    fx.AddEnglish(u"business", {{u"liiketoiminta", 1}});
    fx.AddEnglish(u"business man", {{u"liikemies", 1}});
    fx.AddEnglish(u"cost", {{u"maksaa", 3}});
    fx.AddEnglish(u"cost of", {{u"kustannus", 1}});
    fx.AddEnglish(u"new", {{u"uusi", 5}});
    fx.AddEnglish(u"new year", {{u"uusivuosi", 1}});
    fx.AddEnglish(u"red", {{u"punainen", 5}});
    fx.AddEnglish(u"red car", {{u"punainen auto", 1}});
    fx.AddEnglish(u"a lot", {{u"paljon", 5}});
    fx.AddEnglish(u"come", {{u"tulla", 3}});
    fx.AddEnglish(u"come on", {{u"edetä", 3}});
    fx.AddEnglish(u"on sunday", {{u"sunnuntaina", 8}});
    fx.AddEnglish(u"on time", {{u"ajallaan", 5}});
    fx.AddEnglish(u"stop on", {{u"pysäkki", 1}});
    fx.AddEnglish(u"call", {{u"soittaa", 3}});
    fx.AddEnglish(u"call her", {{u"soittaa hänelle", 3}});
    fx.AddEnglish(u"sister", {{u"sisar", 1}});
    fx.AddEnglish(u"back", {{u"selkä", 1}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
    s.IrregularVerbList =
        u"*abide#abode,abode%*deepfreeze#deepfroze,deepfrozen%*browbeat#browbeat,browbeaten%"
        u"*wed#wed,wed%*go#went,gone%";
  }

  // A fresh sentence head with the sentence of PutEnglishSentence.
  void Sentence(const std::vector<std::u16string>& words, int current,
                const std::vector<std::u16string>& separators = {}) {
    s.ResetSentenceHead();
    s.ResetWordStart();
    for (auto& t : s.TargetTokens) t.clear();
    for (auto& g : s.GenitiveFlags) g = 0;
    s.CodeString.clear();
    PutEnglishSentence(s, words, current, separators);
  }

  LexiconFixture fx;
  State s;
};

}  // namespace kelvor::testing
