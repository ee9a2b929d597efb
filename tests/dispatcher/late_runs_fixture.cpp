#include "tests/dispatcher/late_runs_fixture.h"

#include "core/ustr.h"
#include "lexicon/word_lists.h"
#include "state/codes.h"
#include "tests/support/sentence_tokens.h"

namespace kelvor::testing {

void LateRunsTest::SetUpTestSuite() {
  lexicon_ = new LexiconFixture;
  LexiconFixture& fx = *lexicon_;
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.AddFinnish(u"he", {{u"they", 9}});
  fx.AddFinnish(u"saada", {{u"get", 3}});
  fx.AddFinnish(u"sää", {{u"weather", 1}});
  fx.AddFinnish(u"maksaa", {{u"pay", 3}});
  fx.AddFinnish(u"ostaa", {{u"buy", 3}});
  fx.AddFinnish(u"kirjoitaa", {{u"scribble-pad", 1}});
  fx.AddFinnish(u"kirjoittaa", {{u"write", 3}});
  fx.AddFinnish(u"lukea", {{u"read", 3}});
  fx.AddFinnish(u"puolesta", {{u"on behalf of", 9}});
  fx.AddFinnish(u"pysyä", {{u"stay", 3}});
  fx.AddFinnish(u"pysyvät kotona", {{u"stay at home", 8}});
  fx.AddFinnish(u"uusi kaupunki", {{u"new town", 2}});
  fx.AddFinnish(u"leipä", {{u"bread", 1}});
  fx.AddFinnish(u"sataa lunta", {{u"snow", 3}});
  fx.AddFinnish(u"suomalainen", {{u"Finnish", 5}});
  fx.AddFinnish(u"matkustava", {{u"passenger", 1}});
  fx.AddFinnish(u"huolestuttava", {{u"worrying", 5}});
  fx.AddFinnish(u"haluta", {{u"want", 3}});
  fx.AddEnglish(u"company", {{u"yhtiö", 1}});
  fx.AddEnglish(u"drill", {{u"harjoitus", 1}});
  fx.AddEnglish(u"go", {{u"mennä", 3}});
  fx.AddEnglish(u"sing", {{u"laulaa", 3}});
  fx.AddEnglish(u"book", {{u"kirja", 1}});
  fx.AddEnglish(u"year", {{u"vuosi", 1}});
  fx.AddEnglish(u"people", {{u"ihmiset", 1}});
  fx.Write();
}

void LateRunsTest::Prepare(const Scene& scene) {
  Start(scene.direction);
  ExtendFinnishPostpositions(s_);
  s_.ResetSentenceHead();
  SetSourceTokens(s_, Bars(scene.source));
  int slot = 0;
  for (const std::u16string& text : Bars(scene.target)) s_.setSlotAt(++slot, text);
  s_.TargetIndex = slot;
  s_.CodeString = U(scene.codes);
  if (*scene.previous_mark != '\0') SetMarkAt(s_, slot - 1, U(scene.previous_mark));
  s_.setGenitiveAt(slot - 1, scene.previous_genitive);
  s_.PreviousClass = scene.previous_class;
  s_.PreviousPluralFlag = scene.previous_plural;
  s_.SourceIndex = scene.index;
  s_.ResetWordStart();
  s_.CurrentToken = s_.tokenAt(s_.SourceIndex);
  s_.LookupKey = Lower(s_.CurrentToken);
  s_.TypedWord = s_.CurrentToken;
  target_before_ = s_.TargetIndex;
}

Finish LateRunsTest::RunPrepared(Run run) {
  dispatch::Word w(s_);
  w.SavedKey = s_.LookupKey;
  return run(w);
}

}  // namespace kelvor::testing
