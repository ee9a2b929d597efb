#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"

namespace kelvor {

namespace {

// Whole-slot "be going" forms and their forms of "aikoa".
constexpr std::pair<std::u16string_view, std::u16string_view> kGoingForms[] = {
    {u"olen menossa", u"aion"},
    {u"olet menossa", u"aiot"},
    {u"olemme menossa", u"aiomme"},
    {u"he ovat menossa", u"he aikovat"},
    {u"hän on menossa", u"hän aikoo"},
    {u"se on menossa", u"se aikoo"},
    {u"on menossa", u"aikoo"},
    {u"olin menossa", u"aikoin"},
    {u"olit menossa", u"aikoit"},
    {u"olimme menossa", u"aikoimme"},
    {u"he olivat menossa", u"he aikoivat"},
    {u"hän oli menossa", u"hän aikoi"},
    {u"se oli menossa", u"se aikoi"},
};

// "be going" left inside a longer slot, present and past.
constexpr std::pair<std::u16string_view, std::u16string_view> kGoingPhrases[] = {
    {u" is menossa", u" aikoa"},  {u" are menossa", u" aikoa"},
    {u" was menossa", u" aikoi"}, {u" were menossa", u" aikoi"},
    {u" on menossa", u" aikoo"},  {u" ovat menossa", u" aikovat"},
    {u" oli menossa", u" aikoi"}, {u" olivat menossa", u" aikoivat"},
};

}  // namespace

void RewriteGoingTo(State& s) {
  // A phrase at the head of the sentence has its capital already.
  const std::u16string slot = s.slot(0);
  const bool capital = BeginsWithCapital(slot);
  for (const auto& [form, aikoa] : kGoingForms) {
    if (LowerIs(slot, form)) {
      s.setSlot(0, capital ? Upper(aikoa.substr(0, 1)) + std::u16string(aikoa.substr(1))
                           : std::u16string(aikoa));
      break;
    }
  }
  for (const auto& [phrase, aikoa] : kGoingPhrases)
    s.setSlot(0, ReplaceWholeWords(s.slot(0), phrase, aikoa));
  s.CurrentClass = kClassPhrase;
}

void RewriteTimeSpan(State& s) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kUnits[] = {
      {u"years", u"vuotta"},
      {u"months", u"kuukautta"},
      {u"weeks", u"viikkoa"},
      {u"days", u"päivää"}};
  const std::u16string unit_word = s.token(2);
  std::u16string_view unit;
  for (const auto& [english, finnish] : kUnits) {
    if (unit_word == english) unit = finnish;
  }
  if (unit.empty()) return;
  if (!CodesEnd(s, u"88") && !CodesEnd(s, u"05")) return;
  s.setSlot(0, s.slot(0) + u" " + std::u16string(unit));
  s.SourceIndex += 2;
  s.CurrentClass = kClassPhrase;
}

}  // namespace kelvor
