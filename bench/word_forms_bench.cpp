// Speed of the English word-form builders on one word each.
#include <benchmark/benchmark.h>

#include "core/ustr.h"
#include "state/codes.h"
#include "wordforms/english/word_forms.h"

namespace {

using namespace kelvor;

// A two-word sentence with the word to inflect in slot 3.
void PrepareWord(State& s, const char16_t* word, int word_class) {
  s.ResetSentenceHead();
  s.ResetWordStart();
  s.SourceTokens[1] = u"sana";
  s.SourceTokens[3] = u"sanat";
  s.SourceTokenCount = 3;
  s.TargetTokens[1] = u"big";
  s.TargetTokens[2] = u" ";
  s.TargetTokens[3] = word;
  s.CodeString = u"09";
  s.TargetIndex = s.SourceIndex = 3;
  s.setCurrentToken(u"sanat");
  s.setTypedWord(u"sanat");
  s.Headword = u"sana";
  s.CurrentClass = s.LastLookupClass = word_class;
}

void BM_MakeIngForm(benchmark::State& state) {
  State s;
  for (auto _ : state) {
    PrepareWord(s, u"give up", kClassVerb);
    MakeIngForm(s);
    benchmark::DoNotOptimize(s.TargetTokens[3]);
  }
}
BENCHMARK(BM_MakeIngForm);

void BM_ConjugateEnglishVerb(benchmark::State& state) {
  State s;
  s.IrregularVerbList = u"*wet#wet,wet%*go#went,gone%*begin#began,begun%*eat#ate,eaten%";
  for (auto _ : state) {
    PrepareWord(s, u"stop", kClassVerb);
    s.VerbForm = 1;
    ConjugateEnglishVerb(s);
    benchmark::DoNotOptimize(s.TargetTokens[3]);
  }
}
BENCHMARK(BM_ConjugateEnglishVerb);

void BM_PluraliseEnglishNoun(benchmark::State& state) {
  State s;
  for (auto _ : state) {
    PrepareWord(s, u"church", kClassNoun);
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    benchmark::DoNotOptimize(s.TargetTokens[3]);
  }
}
BENCHMARK(BM_PluraliseEnglishNoun);

}  // namespace
