// Built-in given-name lists (word lists with a blank at both ends, in their
// written case; the loader lower-cases them).
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// Given names of men (Finnish and others), a few surnames of well-known men
// and the nouns for male relatives; chooses "his" for a person.
std::u16string MaleFirstNameList();
// The same for women; chooses "her".
std::u16string FemaleFirstNameList();
// English given names, to recognise an English name.
std::u16string EnglishMaleFirstNameList();
std::u16string EnglishFemaleFirstNameList();

// The commonest English and Finnish given names, built from packaged name
// lists (data/given-names.txt); the word is given in small letters. A name
// is also a word only by the reading of the text's language (english: the
// source text is English): "grace" in English text, "toivo" and "kate" in
// Finnish text, but "kate" is no word in English text. The first answer is
// a listed name that is no word in that language, the second one that is;
// every listed name has one of the two.
bool IsCommonGivenName(std::u16string_view lower, bool english);
bool IsGivenNameAlsoWord(std::u16string_view lower, bool english);
// A month's or a place's name that the built-in lists hold as a given name
// but that a text uses as the month or the place ("May", "Georgia").
bool IsNoGivenNameHere(std::u16string_view lower);
// The English given names of data/given-names.txt, in small letters, names
// that are also everyday words among them ("grace", "mark").
bool IsListedEnglishGivenName(std::u16string_view lower);
// The Finnish given names of data/given-names.txt, in small letters.
bool IsListedFinnishGivenName(std::u16string_view lower);
// The surnames of packaged and hand-kept lists (data/surnames.txt), in small
// letters: the commonest English ones ("gates", "kelly") and Finnish ones
// ("koivisto", "virtanen").
bool IsListedEnglishSurname(std::u16string_view lower);
bool IsListedFinnishSurname(std::u16string_view lower);

}  // namespace kelvor
