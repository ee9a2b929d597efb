// Speed of the Finnish paradigm generator on the shipped morphology tables:
// the paradigms of a list of common nouns and verbs, each built in the
// current output slot as the English-to-Finnish rules build them.
#include <benchmark/benchmark.h>

#include <string>

#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "state/state.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace {

using namespace kelvor;

constexpr const char16_t* kNouns[] = {
    u"talo",        u"vuosi",   u"kaupunki", u"ihminen",  u"päivä", u"maa",      u"asia",
    u"aika",        u"yritys",  u"tapaus",   u"koti",     u"huone", u"puhelin",  u"hotelli",
    u"pukki",       u"taito",   u"kysymys",  u"hallitus", u"työ",   u"vaatteet", u"NATO:",
    u"kirja",       u"poika",   u"lapsi",    u"nainen",   u"kunta", u"raha",     u"tieto",
    u"suomalainen", u"parempi", u"kevät",    u"vesi",     u"käsi",  u"sydän",    u"mies"};
constexpr const char16_t* kVerbs[] = {u"mennä",  u"tulla",  u"antaa",  u"tehdä",  u"ostaa",
                                      u"lähteä", u"tietää", u"haluta", u"tavata", u"pestä"};

void BM_BuildFinnishParadigms(benchmark::State& state) {
  State s;
  SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
  LoadMorphologyData(s);
  s.DimensionTokenArrays();
  s.TargetIndex = 1;
  for (auto _ : state) {
    for (const char16_t* word : kNouns) {
      s.TargetTokens[1] = word;
      BuildFinnishParadigm(s, kParadigmNoun, s.TargetTokens[1]);
      benchmark::DoNotOptimize(s.ParadigmEndings);
    }
    for (const char16_t* word : kVerbs) {
      s.TargetTokens[1] = word;
      BuildFinnishParadigm(s, kParadigmVerb, s.TargetTokens[1]);
      benchmark::DoNotOptimize(s.ParadigmEndings);
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<int64_t>(std::size(kNouns) + std::size(kVerbs)));
}
BENCHMARK(BM_BuildFinnishParadigms);

}  // namespace
