#include "finnish/stems/stem_candidates.h"

#include <string>

#include "finnish/analyser/base_form_finders.h"
#include "lexicon/lookup.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::stems {

bool TryFirst(State& s, std::initializer_list<Candidate> chain) {
  for (const Candidate& c : chain) {
    if (Found(s)) break;
    const std::u16string add(c.add);
    switch (c.via) {
      case Candidate::Via::kLookUp:
        LookUpWord(s, c.cut, add);
        break;
      case Candidate::Via::kVerbTable:
        FindVerbBaseForm(s, c.table, c.cut, add);
        break;
      case Candidate::Via::kNounTable:
        FindNounBaseForm(s, c.table, c.cut, add);
        break;
    }
  }
  return Found(s);
}

void PutVerbInForm(State& s, int form) {
  s.VerbForm = form;
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
}

void Prefix(State& s, std::u16string_view text) { s.setSlot(0, std::u16string(text) + s.slot(0)); }

std::u16string SubjectOfTracked(std::u16string_view tracked) {
  if (tracked == u"their") return u"they";
  if (tracked == u"his") return u"he";
  if (tracked == u"its") return u"it";
  return std::u16string(tracked);
}

}  // namespace kelvor::stems
