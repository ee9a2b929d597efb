#include "core/irregular_verb_table.h"

#include "core/ustr.h"

namespace kelvor {

namespace {

// A form holding one of the list's separators could match across records;
// such a form is searched in the text itself.
bool HoldsSeparator(std::u16string_view form) {
  return form.find_first_of(u"*#,%") != std::u16string_view::npos;
}

}  // namespace

void IrregularVerbTable::Assign(std::u16string text) {
  text_ = std::move(text);
  past_forms_.clear();
  participles_.clear();
  base_forms_.clear();
  // Every text between "*" and the next "#" is a base form, between "#" and
  // the next "," a past form, between "," and the next "%" a participle,
  // wherever it stands; the first occurrence is the one a search finds.
  for (size_t i = 0; i < text_.size(); ++i) {
    const char16_t open = text_[i];
    char16_t close = 0;
    if (open == u'*') close = u'#';
    if (open == u'#') close = u',';
    if (open == u',') close = u'%';
    if (close == 0) continue;
    const size_t end = text_.find_first_of(u"*#,%", i + 1);
    if (end == std::u16string::npos || text_[end] != close) continue;
    auto& index = open == u'*' ? base_forms_ : open == u'#' ? past_forms_ : participles_;
    index.emplace(text_.substr(i + 1, end - i - 1), static_cast<long>(i) + 1);
  }
}

IrregularVerbTable& IrregularVerbTable::operator+=(std::u16string_view more) {
  Assign(text_ + std::u16string(more));
  return *this;
}

long IrregularVerbTable::FindFramed(
    const std::unordered_map<std::u16string, long, TextHash, std::equal_to<>>& index, char16_t open,
    std::u16string_view form, char16_t close) const {
  if (HoldsSeparator(form)) {
    std::u16string framed(1, open);
    framed.append(form);
    framed.push_back(close);
    return Find(text_, framed);
  }
  const auto hit = index.find(form);
  return hit == index.end() ? 0 : hit->second;
}

long IrregularVerbTable::FindPastForm(std::u16string_view form) const {
  return FindFramed(past_forms_, u'#', form, u',');
}

long IrregularVerbTable::FindParticiple(std::u16string_view form) const {
  return FindFramed(participles_, u',', form, u'%');
}

long IrregularVerbTable::FindBaseForm(std::u16string_view base) const {
  return FindFramed(base_forms_, u'*', base, u'#');
}

}  // namespace kelvor
