// The Finnish first parts of compounds that the splitter translates by a
// modifier of its own rather than by the dictionary ("kauko" is
// "long-distance" in front of a noun), and the short table read by the base
// form of a last part.
#include <array>
#include <utility>

#include "finnish/compounds/unknown_word_phases.h"

namespace kelvor::unknown {

namespace {

using Pair = std::pair<std::u16string_view, std::u16string_view>;

// Keys are compared whole and case-sensitively; some are inflected forms as
// they stand in compounds ("kaupungin", "työväen", "onnen"), and two carry
// their hyphen. "erityis" is the compound form of "erityinen" (special).
constexpr std::array<Pair, 101> kModifiers = {{
    {u"vale", u"fake"},
    {u"piiri", u"district"},
    {u"uus", u"new"},
    {u"arvo", u"valuable"},
    {u"moni", u"multi"},
    {u"lisä", u"additional"},
    {u"levitys", u"distribution"},
    {u"löytö", u"found"},
    {u"kauko", u"long-distance"},
    {u"loppu", u"final"},
    {u"nuor", u"young"},
    {u"pako", u"escape"},
    {u"erä", u"outback"},
    {u"yli", u"senior"},
    {u"jätti", u"giant"},
    {u"johtaja", u"leader"},
    {u"kerros", u"layer"},
    {u"kanta", u"stock"},
    {u"pää", u"main"},
    {u"jousto", u"flexible"},
    {u"puu", u"wooden"},
    {u"kohtaus", u"attack"},
    {u"pien", u"small"},
    {u"ihmis", u"human"},
    {u"tuki", u"support"},
    {u"yhteis", u"joint"},
    {u"täys", u"full"},
    {u"eri", u"different"},
    {u"väli", u"interim"},
    {u"vara", u"spare"},
    {u"psyko", u"psycho"},
    {u"sivistys", u"cultural"},
    {u"epä", u"non-"},
    {u"ensi", u"first"},
    {u"tulos", u"result"},
    {u"varus", u"equipment"},
    {u"luku", u"reading"},
    {u"keski", u"central"},
    {u"erikois", u"special"},
    {u"koe", u"trial"},
    {u"ala", u"bottom"},
    {u"yö", u"night"},
    {u"syys", u"autumn"},
    {u"sivu", u"side"},
    {u"alku", u"initial"},
    {u"murto", u"fraction"},
    {u"osuus", u"cooperative"},
    {u"elin", u"living"},
    {u"mieli", u"favourite"},
    {u"etu", u"front"},
    {u"ammatti", u"professional"},
    {u"purku", u"demolishment"},
    {u"keskus", u"centre"},
    {u"vaali", u"election"},
    {u"pika", u"quick"},
    {u"uudelleen", u"re-"},
    {u"osto", u"shopping"},
    {u"sotilas", u"military"},
    {u"raha", u"finance"},
    {u"irto", u"free"},
    {u"vasta", u"counter"},
    {u"aloitus", u"initial"},
    {u"oppi", u"learning"},
    {u"täysi", u"full"},
    {u"onnen", u"lucky"},
    {u"jälki", u"after"},
    {u"asuin", u"residential"},
    {u"tammi-", u"January"},
    {u"helmi-", u"February"},
    {u"yhtenäis", u"combined"},
    {u"kasvis", u"plant"},
    {u"mies", u"male"},
    {u"nais", u"female"},
    {u"pakko", u"compulsory"},
    {u"erityis", u"special"},
    {u"ennuste", u"forecast"},
    {u"ydin", u"core"},
    {u"erillis", u"separate"},
    {u"paluu", u"return"},
    {u"alennus", u"discount"},
    {u"teko", u"artificial"},
    {u"todistus", u"certificate"},
    {u"kunnia", u"honorary"},
    {u"työväen", u"workers"},
    {u"kaupungin", u"town"},
    {u"kansan", u"national"},
    {u"jäteveden", u"sewage"},
    {u"lääni", u"district"},
    {u"virran", u"power"},
    {u"vian", u"fault"},
    {u"maata", u"countries"},
    {u"maa", u"country"},
    {u"siirtymä", u"transition"},
    {u"kaivaus", u"excavation"},
    {u"myöntä", u"favourable"},
    {u"kesto", u"long-lasting"},
    {u"oikeus", u"court"},
    {u"ennätys", u"record-breaking"},
    {u"kolmas", u"third"},
    {u"nelos", u"fourth"},
    {u"vitos", u"fifth"},
}};

constexpr std::array<Pair, 2> kExtraModifiers = {{
    {u"syöpä", u"cancer"},
    {u"piiri", u"district"},
}};

template <std::size_t N>
std::optional<std::u16string> Find(const std::array<Pair, N>& table, std::u16string_view key) {
  for (const auto& [finnish, english] : table) {
    if (finnish == key) return std::u16string(english);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> ModifierEnglish(std::u16string_view key) {
  return Find(kModifiers, key);
}

std::optional<std::u16string> ExtraModifierEnglish(std::u16string_view key) {
  return Find(kExtraModifiers, key);
}

}  // namespace kelvor::unknown
