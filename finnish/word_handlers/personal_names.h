// The personal names that the name handlers keep as names, although the
// dictionary knows them as common Finnish words. Each list holds exactly the
// written forms it accepts (blank-delimited, a blank at both ends).
#pragma once

namespace kelvor::names {

// First names, surnames, a sports club and a city, kept as typed anywhere in
// the sentence (a sentence start included): "Matti" is no checkmate.
inline constexpr const char16_t* kCommonWordNames =
    u" Matti Aino Tuuli Onni Usva Ilta Lahja Tähti Into Kari Kivi Mäki Virta Ilves Ankara ";
// A two-letter surname that is also a pronoun: a name only inside a sentence,
// after a plain blank.
inline constexpr const char16_t* kPronounSurname = u"Ne";
// A surname in its genitive, answered as the surname.
inline constexpr const char16_t* kGenitiveSurname = u"Niinistön";
// The two-letter surname of a head of state.
inline constexpr const char16_t* kHeadOfStateSurname = u"Xi";
// A male first name; a female and a male first name that are common nouns.
inline constexpr const char16_t* kMaleFirstName = u"Sauli";
inline constexpr const char16_t* kFemaleNounName = u"Satu";
inline constexpr const char16_t* kMaleNounName = u"Urho";

// Surnames that are common nouns, accepted in lower case or in capitals
// throughout (the capitalised form goes on to the other rules).
inline constexpr const char16_t* kNounSurname1 = u" karhu KARHU ";
inline constexpr const char16_t* kNounSurname2 = u" Koivu KOIVU ";
// A female first name that is a common noun, capitalised or in capitals.
inline constexpr const char16_t* kNounFemaleName = u" Kaisla KAISLA ";
// A surname that is also a verb form, a name only inside a sentence.
inline constexpr const char16_t* kVerbSurname = u"Salli";
// Lower-case keys of personal names of three and two letters.
inline constexpr const char16_t* kThreeLetterNameKey = u"ulf";
inline constexpr const char16_t* kTwoLetterNameKey = u"bo";
// Capitalised names that are also common words, names only inside a sentence.
inline constexpr const char16_t* kInnerNames = u" Lehto Laine Salo Rinteen Halla Aalto Veli ";
// The capitalised surname, also a common noun, answered as typed anywhere.
inline constexpr const char16_t* kTokenSurname = u"Kataja";

}  // namespace kelvor::names
