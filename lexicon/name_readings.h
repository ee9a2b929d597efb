// Whether a word reads as a person's name: the one answer every name rule of
// both directions asks for.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor {

// Whether a given name, in small letters, is also an everyday word of the
// text's language ("grace" in English text, "kai", "sade" in Finnish text;
// "kate" only in Finnish text): where capitals say nothing, such a name is
// the name only where a name's context stands beside it.
bool GivenNameIsAlsoWord(const State& s, std::u16string_view lower);

// Whether the word as typed (an owner's "'s" aside) reads as the surname of
// the given name before it: a listed Finnish or English surname, a form of
// a name in -nen, or a capitalised English word the dictionary does not hold;
// never a place, a country, a firm, a given name or another word the dictionary
// holds ("Sade Helsingissä", "Rose Garden"), nor, where the next word (next,
// as typed) is capitalised too, a listed surname that is a common word of
// the dictionary (a title-case run: "Bill Rice Prices Rise").
// In Finnish text a word in the inessive is a place, never the surname
// ("Sade Salossa"), and a given name before a word that reads as a surname
// is the given name of a full name ("Kai David Cameron"); a word the
// dictionary lacks is the surname where it ends as no inflected Finnish word
// does and no capitalised word follows ("Julian Assange pidätettiin"; in a
// run of capitals any word may stand there). A listed surname that is a common word stays the
// surname before a headline's verb (after_next, the word after that, as
// typed: "Bill Gates Visits Helsinki").
bool ReadsAsSurname(State& s, std::u16string_view typed, std::u16string_view next = {},
                    std::u16string_view after_next = {});

// Whether a capitalised English word after a name is a headline's verb in
// "-s" ("Obama Signs Bill", "Merkel Warns of Crisis"): no listed name, a
// word the dictionary gives a verb reading, before a word in title case, a
// preposition or nothing (next, as typed), and not before a verb in its
// base form, whose subject it is then ("Rice Prices Rise").
bool ReadsAsHeadlineVerb(State& s, std::u16string_view typed, std::u16string_view next = {});

// Whether a word, in small letters, is an honorific before a surname
// ("mr", "mrs", "dr", "rouva", "tohtori"): the capitalised word after it is
// the surname in any case style ("Mrs May Resigns as Leader").
bool IsHonorific(std::u16string_view lower);

// Whether the capitalised word (an owner's "'s" aside) is the name of a
// place, a country or a firm, in any case: one the dictionary holds with a
// name's reading only ("London", "Helsingissä", "Nokia"), and no listed
// surname.
bool ReadsAsPlaceOrFirm(State& s, std::u16string_view typed);

// Whether the dictionary reads the word only as a modifier or a particle,
// a name's reading aside ("aina", "jo", "kai"): no noun that could be a
// verb's subject.
bool ReadsOnlyAsModifierOrParticle(State& s, std::u16string_view typed);

// Whether the capitalised word after a title (an owner's "'s" aside) reads
// as the person's surname: a word the dictionary gives no verb reading
// ("Minister Warns of Crisis", "The President Said No."), and no common word
// of the dictionary before another capitalised word (next, as typed:
// "Chief Executive Mary Barra").
bool ReadsAsSurnameAfterTitle(State& s, std::u16string_view typed, std::u16string_view next = {});

}  // namespace kelvor
