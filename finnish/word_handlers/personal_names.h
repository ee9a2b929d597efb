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

// A male first name that is also an adverb.
inline constexpr const char16_t* kAdverbMaleName = u"Kauko";
// A three-letter surname that is a common noun, and a two-letter surname.
inline constexpr const char16_t* kThreeLetterSurname = u"Oja";
inline constexpr const char16_t* kTwoLetterSurname = u"Ek";
// Tokens answered as typed: two organisations and a female first name.
inline constexpr const char16_t* kListedTokens = u" IATA KKV Sirpa ";
// A male given name that is a common noun; the genitive of a given name that
// is also a verb form ("annan", I give); a surname that is a common noun.
inline constexpr const char16_t* kNounMaleName = u"Toivo";
inline constexpr const char16_t* kVerbGenitiveName = u"Annan";
inline constexpr const char16_t* kNounSurname = u"Koski";
// A singer's given name and surname: later words refer to her.
inline constexpr const char16_t* kSingerNames = u" Tarja Turunen ";
// A surname that is a common noun; a female name that is an adjective; a
// female name in one written form and the form it is written in; a male
// name that is a common noun.
inline constexpr const char16_t* kLastSurname = u"Nurmi";
inline constexpr const char16_t* kAdjectiveFemaleName = u"Hellä";
inline constexpr const char16_t* kFemaleNameVariant = u"Ulla-Maija";
inline constexpr const char16_t* kFemaleNameWritten = u"Ulla Maija";
inline constexpr const char16_t* kLastNounMaleName = u"Sulo";

}  // namespace kelvor::names
