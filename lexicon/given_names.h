// Built-in given-name lists (word lists with a blank at both ends, in their
// written case; the loader lower-cases them).
#pragma once

#include <string>

namespace kelvor {

// Given names of men (Finnish and others), a few surnames of well-known men
// and the nouns for male relatives; chooses "his" for a person.
std::u16string MaleFirstNameList();
// The same for women; chooses "her".
std::u16string FemaleFirstNameList();
// English given names, to recognise an English name.
std::u16string EnglishMaleFirstNameList();
std::u16string EnglishFemaleFirstNameList();

}  // namespace kelvor
