#include "app/widgets.h"
#include "driver/translate.h"
#include "english/analyse_english_word_form.h"
#include "finnish/analyser/analyse_word_form.h"
#include "lexicon/lookup.h"

namespace kelvor::app {

EngineCalls EngineCalls::Real() {
  EngineCalls calls;
  calls.LoadInterfaceTexts = [](State& s) { return kelvor::LoadInterfaceTexts(s); };
  calls.LoadDictionaries = [](State& s) { return kelvor::LoadDictionaries(s); };
  calls.InitWordLists = [](State& s) { kelvor::InitWordLists(s); };
  calls.TranslateText = [](State& s) { kelvor::TranslateText(s); };
  calls.WriteTranslation = [](State& s) { kelvor::WriteTranslation(s); };
  calls.LookUpWord = [](State& s) { kelvor::LookUpWord(s, 0, u""); };
  calls.AnalyseWordForm = [](State& s) { kelvor::AnalyseWordForm(s); };
  calls.AnalyseEnglishWordForm = [](State& s) { kelvor::AnalyseEnglishWordForm(s); };
  return calls;
}

}  // namespace kelvor::app
