// The rows of the small rule tables: each row is one rule (its number in the
// procedure that reads the table) with the texts and values it works with.
// A table is read by `RunRuleRows`, which runs each row's test as the rule
// of that row's own identity, so the trace and the rule counts name the row.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "state/finish.h"
#include "state/rule.h"
#include "state/state.h"

namespace kelvor {

// A rule that looks for one text (an ending, a word, a list of words).
struct TextRow {
  int rule;
  std::u16string_view looks_for;
};

// A rule that works with one number: the slot or the token it reads.
struct NumberRow {
  int rule;
  int number;
};

// A rule that looks for one text and writes another (the English word for a
// Finnish one, the possessive a slot's start gives, the part a merge puts in).
struct TextPairRow {
  int rule;
  std::u16string_view looks_for;
  std::u16string_view writes;
};

// A rule that looks for a text (an ending, a list of words, a code) with the
// number it works with: the letters it cuts or reads, the verb form or the
// word class it gives. The table says which.
struct TextNumberRow {
  int rule;
  std::u16string_view looks_for;
  long number;
};

// A rule that looks for a text and writes another in its place or in place
// of part of it, with the number it works with: the letters it cuts from the
// end, the token it reads or the verb form it needs. The table says which.
struct ReplacementRow {
  int rule;
  std::u16string_view looks_for;
  long number;
  std::u16string_view writes;
};

// A rule that looks for one text beside another (the word ahead, the source
// word, the possessive tracked so far) and writes a third.
struct TextInContextRow {
  int rule;
  std::u16string_view looks_for;
  std::u16string_view context;
  std::u16string_view writes;
};

// A word given another sense: the output word looked for, beside the source
// word ("" for any), becomes `writes` ("" keeps the word), with the word
// class and the verb form that gives (-1 keeps the verb form).
struct WordSenseRow {
  int rule;
  std::u16string_view looks_for;
  std::u16string_view source;
  std::u16string_view writes;
  int word_class;
  int verb_form;
};

// A fixed translation: the word looked for, what it becomes and the word
// class that gives.
struct TranslationRow {
  int rule;
  std::u16string_view looks_for;
  std::u16string_view writes;
  int word_class;
};

// A rule whose test reads only the word's state, with the text it writes (a
// code, as a rule that codes a sentence's first word whole).
struct StateTestRow {
  int rule;
  bool (*holds)(const State&);
  std::u16string_view writes;
};

// Reads a rule table: each row in order is tried as rule (procedure,
// row.rule) with `test(row)`, and `act(row)` runs for each row that fires.
// An `act` that gives nothing lets every row be tried; one that gives a bool
// stops at the first row for which it gives true, and the loop returns the
// row it stopped at (nullptr when it read the whole table). An `act` that
// can finish the word gives a Finish: kGoOn tries the next row, any other
// answer stops the reading and is the loop's answer (kGoOn when no row
// finished the word).
template <typename Row, typename Act>
using RuleRowsAnswer =
    std::conditional_t<std::is_same_v<std::invoke_result_t<Act&, const Row&>, Finish>, Finish,
                       const Row*>;

template <typename Row, std::size_t N, typename Test, typename Act>
RuleRowsAnswer<Row, Act> RunRuleRows(State& s, const char* procedure, const Row (&rows)[N],
                                     Test&& test, Act&& act) {
  for (const Row& row : rows) {
    const RuleAct rule_act = Rule(s, procedure, row.rule, [&] { return test(row); });
    if (!rule_act) continue;
    if constexpr (std::is_void_v<decltype(act(row))>) {
      act(row);
    } else if constexpr (std::is_same_v<decltype(act(row)), Finish>) {
      if (const Finish said = act(row); said != Finish::kGoOn) return said;
    } else if (act(row)) {
      return &row;
    }
  }
  if constexpr (std::is_same_v<RuleRowsAnswer<Row, Act>, Finish>) {
    return Finish::kGoOn;
  } else {
    return nullptr;
  }
}

}  // namespace kelvor
