// English word forms that the spelling rules get wrong: irregular and
// classical plurals (oxen, crises), nouns without a plural (news, advice),
// verb spellings (panicking, concurred, dyeing, quizzes) and the words whose
// first sound decides between "a" and "an" (a unit, an hour). The tables are
// built from data/word-forms/ and WordNet's exception lists and compiled in.
// Words are looked up in lower case.
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// The plural of a one-word noun or of a hyphenated compound
// (sister-in-law), "" when the spelling rules give it.
std::u16string_view TablePlural(std::u16string_view noun);

// A noun that takes no plural ending.
bool IsUncountableNoun(std::u16string_view noun);

// A noun read as a mass (coffee, milk, bread, and every uncountable noun):
// bare where a count noun takes an article. A phrase is judged by its last
// word ("ice cream").
bool IsMassNoun(std::u16string_view noun);

// A word that opens a noun phrase in place of an article ("every", "many",
// "my", "this"), says when ("last", "next") or stands without one ("people",
// "hundreds", "mother" used as a name): the phrase takes no article.
bool OpensWithoutArticle(std::u16string_view word);

// The forms of a verb that the rules would misspell; each "" when the rules
// give it.
struct TableVerbForms {
  std::u16string_view third;  // quizzes
  std::u16string_view ing;    // panicking
  std::u16string_view past;   // concurred
  std::u16string_view participle;
};
// The verb's row, or nullptr when the table has none.
const TableVerbForms* LookUpTableVerb(std::u16string_view base);

// "a" or "an" for a word or phrase by the sound of its first word ("a unit",
// "an hour", "an apple", "a European"); "" for an empty text. Case is
// ignored.
std::u16string_view IndefiniteArticleFor(std::u16string_view phrase);

}  // namespace kelvor
