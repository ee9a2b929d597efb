#include "lexicon/finnish_surnames.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/ustr.h"
#include "core/word_list.h"
#include "lexicon/lookup.h"
#include "state/codes.h"

namespace kelvor {

namespace {

#include "lexicon/finnish_surname_table.inc"

struct SurnameForm {
  std::u16string name;
  bool partitive_of_nen = false;
  // The nominative of a surname that is also another word in small letters.
  bool also_word = false;
};

// The forms of the table by their small-letter form; a form may be a case of
// two surnames ("Salosta": Salo's elative, Salonen's partitive), in the
// table's order.
using FormTable = std::unordered_map<std::u16string, std::vector<SurnameForm>>;

const FormTable& SurnameForms() {
  static const FormTable forms = [] {
    FormTable table;
    const std::u16string_view text(kSurnameFormTable);
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find(u'\n', start);
      if (end == std::u16string_view::npos) end = text.size();
      const std::u16string_view line = text.substr(start, end - start);
      start = end + 1;
      const size_t tab1 = line.find(u'\t');
      const size_t tab2 = tab1 == std::u16string_view::npos ? tab1 : line.find(u'\t', tab1 + 1);
      if (tab2 == std::u16string_view::npos) continue;
      SurnameForm form;
      form.name = std::u16string(line.substr(tab1 + 1, tab2 - tab1 - 1));
      const std::u16string_view rest = line.substr(tab2 + 1);
      const std::u16string_view grammatical_case = rest.substr(0, rest.find(u'\t'));
      form.partitive_of_nen = grammatical_case == u"partitive" && EndsWith(form.name, u"nen");
      form.also_word = rest.size() > grammatical_case.size();
      table[std::u16string(line.substr(0, tab1))].push_back(std::move(form));
    }
    return table;
  }();
  return forms;
}

const std::vector<SurnameForm>& FormsOf(const std::u16string& lower) {
  static const std::vector<SurnameForm> none;
  const auto found = SurnameForms().find(lower);
  return found == SurnameForms().end() ? none : found->second;
}

// The forms of a word as typed (any case). The look-up asks for the same
// word again and again while the analysers try its stems, so the last word
// asked keeps its answer (the table never changes).
const std::vector<SurnameForm>& FormsOfTyped(std::u16string_view typed) {
  thread_local std::u16string last_typed;
  thread_local const std::vector<SurnameForm>* last_forms = nullptr;
  if (last_forms == nullptr || typed != last_typed) {
    last_forms = &FormsOf(Lower(typed));
    last_typed = typed;
  }
  return *last_forms;
}

// The case endings a -nen surname takes on its stem in -s- (Virta-s-en), but
// for the partitive.
constexpr std::u16string_view kNenCaseEndings =
    u" en elle ella ellä elta eltä essa essä esta estä een ena enä eksi ";

bool IsVowel(char16_t c) { return std::u16string_view(u"aeiouy\u00E4\u00F6").find(c) != std::u16string_view::npos; }

// The base form in -nen of a word shaped as a -nen surname's case, in small
// letters ("luukkaiselle": luukkainen; a vowel before the "s", not "lapsen"
// of lapsi); empty when the word has no such shape.
std::u16string NenBaseForm(const std::u16string& key) {
  if (Len(key) >= 6 && EndsWith(key, u"nen")) return key;
  for (size_t at = key.rfind(u's'); at != std::u16string::npos && at >= 3; at = key.rfind(u's', at - 1)) {
    if (IsVowel(key[at - 1]) && InWordList(kNenCaseEndings, Mid(key, static_cast<long>(at) + 2))) {
      return key.substr(0, at) + u"nen";
    }
  }
  return {};
}

// Whether the dictionary holds a small-letter word as a name only, or not at
// all; the lookup leaves no trace.
thread_local bool looking_up_base = false;

bool NameOrUnknownWord(State& s, const std::u16string& key) {
  // The lookup asks whether its own word reads as a surname; it is not asked
  // again inside this one.
  if (looking_up_base) return false;
  looking_up_base = true;
  const std::optional<int> word_class = OwnEntryClass(s, key);
  looking_up_base = false;
  return !word_class || *word_class == kClassName;
}

}  // namespace

std::u16string FinnishSurnameBaseForm(std::u16string_view typed, bool partitive_too) {
  for (const SurnameForm& form : FormsOfTyped(typed)) {
    if (partitive_too || !form.partitive_of_nen) return form.name;
  }
  return {};
}

bool IsCaseOfFinnishSurname(std::u16string_view typed, std::u16string_view name, bool partitive_too) {
  const std::vector<SurnameForm>& forms = FormsOfTyped(typed);
  if (forms.empty()) return false;
  const std::u16string lower_name = Lower(name);
  for (const SurnameForm& form : forms) {
    if ((partitive_too || !form.partitive_of_nen) && LowerIs(form.name, lower_name)) return true;
  }
  return false;
}

bool IsFinnishSurnameOnly(std::u16string_view lower) {
  for (const SurnameForm& form : FormsOf(std::u16string(lower))) {
    if (LowerIs(form.name, lower)) return !form.also_word;
  }
  return false;
}

bool ReadsAsFinnishSurname(State& s, std::u16string_view typed) {
  if (!WrittenAsName(typed) && !(Len(typed) >= 2 && Upper(typed) == typed && Lower(typed) != typed)) {
    return false;
  }
  if (!FinnishSurnameBaseForm(typed).empty()) return true;
  const std::u16string key = Lower(typed);
  // Only the partitive of a listed one is also a place's elative ("Salosta").
  if (!FinnishSurnameBaseForm(typed, true).empty()) return false;
  const std::u16string base = NenBaseForm(key);
  if (base.empty() || EndsWith(base, u"lainen") || EndsWith(base, u"l\u00E4inen")) return false;
  return NameOrUnknownWord(s, base);
}

}  // namespace kelvor
