// Reading the morphology part of the resource file into its tables.
#include <array>
#include <functional>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "lexicon/given_names.h"
#include "lexicon/resource.h"
#include "lexicon/word_lists.h"

namespace kelvor {

namespace {

struct BuiltInRow {
  int row;
  const char16_t* text;
};

constexpr std::array<BuiltInRow, 6> kBuiltInNounRows = {{
    {1277, u"#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#"},
    {1431, u"#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#"},
    {1712, u"#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#"},
    {1713, u"#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#"},
    {1714, u"#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#"},
    {1715, u"#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#"},
}};

constexpr const char16_t* kBuiltInVerbParadigm =
    u"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#";

// Built-in suffix entries, element 1 first; they stand in front of the loaded
// entries so that they win.
constexpr std::array<const char16_t*, 9> kBuiltInNounSuffixes = {
    u"/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/ärjin#ärki",
    u"/intä#innöi/sten#sa/ojen#a/min#mä/sin#nen/teiden#de/eiden#eä/si#nen/kein#kki/iden#a/"
    u"sten#nen/isin#inen/tein#tti/piin#pi",
    u"/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    u"/liä#l/eja#i/ksiä#s/sia#nen/eniä#en/köjä#kö/koita#kko/teisia#te",
    u"/gö#kö/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/öi#öinti/i#ki/ne#n/ni#ti/o#to/ääne#ääni/"
    u"ubi#ub/pi#ppi/semm#nen/mis#minen/mma#mpi/mmä#mpi",
    u"/oi#to/vi#pä/oi#ka/göi#kö/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kkä/lai#las/oi#po/poi#ppo/"
    u"semm#nen/ehi#es/mmi#n/impa#empi/uvi#uva/avi#ava/ävi#ävä/oisi#oinen/mmi#mpi/köi#kkä/"
    u"keide#e/koi#kka/goi#ka/koi#kka/anoi#ana",
    u"/ita#s/tia#tti/aa#a/ää#ä/otta#o/öttä#ö/",
    u"/yyn#y/teen#si/neen#nen/yöhön#yö/",
    u"/teisiin#ne/oihin#a/",
};

constexpr std::array<const char16_t*, 7> kBuiltInVerbSuffixes = {
    u"/io#ikoa/ne#ä/pele#ella/taa#nata/o#koa/me#meä/se#sta/lpa#lvata/ene#entää/pää#vätä/"
    u"tele#nellä",
    u"/peli#ella/peli#ellä/pusi#vuta/udui#utua/iesi#iedä/teli#dellä/di#tää/ui#kua/di#teä/"
    u"ki#kea/ni#ntää/eni#enna/dyi#tyä/eni#ennä/dutti#tua/tti#ttaa/tui#ta/epi#epiä/itui#ida/"
    u"tasi#ata/teni#dentää/eni#entää",
    u"/keaisi#eta/käisi#ätä/telisi#nellä/äisi#äädä/isi#ä/lisi#lla/paisi#vata",
    u"/ennyt#entää/iennyt#ietää/inut#ata/tänyt#dä/oitunut#oida",
    u"/visi#ydä",
    u"/dettiin#taa",
    u"/oisi#oa",
};

// Irregular verbs that the resource file need not hold: base, past, past
// participle.
constexpr std::array<std::array<const char16_t*, 3>, 64> kBuiltInIrregularVerbs = {{
    {u"abide", u"abode", u"abode"},
    {u"bereave", u"bereft", u"bereft"},
    {u"beseech", u"besought", u"besought"},
    {u"browbeat", u"browbeat", u"browbeaten"},
    {u"deepfreeze", u"deepfroze", u"deepfrozen"},
    {u"fit", u"fit", u"fit"},
    {u"forecast", u"forecast", u"forecast"},
    {u"forego", u"forewent", u"foregone"},
    {u"forgo", u"forwent", u"forgone"},
    {u"hamstring", u"hamstrung", u"hamstrung"},
    {u"heave", u"hove", u"hove"},
    {u"inset", u"inset", u"inset"},
    {u"knit", u"knit", u"knit"},
    {u"miscast", u"miscast", u"miscast"},
    {u"misgive", u"misgave", u"misgiven"},
    {u"mishear", u"misheard", u"misheard"},
    {u"mislead", u"misled", u"misled"},
    {u"misread", u"misread", u"misread"},
    {u"misspend", u"misspent", u"misspent"},
    {u"mow", u"mowed", u"mown"},
    {u"mow", u"mowed", u"mown"},
    {u"outbid", u"outbid", u"outbidden"},
    {u"outfight", u"outfought", u"outfought"},
    {u"outgrow", u"outgrew", u"outgrown"},
    {u"outrun", u"outran", u"outrun"},
    {u"outsell", u"outsold", u"outsold"},
    {u"overbear", u"overbore", u"overborne"},
    {u"overcast", u"overcast", u"overcast"},
    {u"overeat", u"overate", u"overeaten"},
    {u"overfeed", u"overfed", u"overfed"},
    {u"overhang", u"overhung", u"overhung"},
    {u"overhear", u"overheard", u"overheard"},
    {u"overpay", u"overpaid", u"overpaid"},
    {u"override", u"overrode", u"overridden"},
    {u"overshoot", u"overshot", u"overshot"},
    {u"prepay", u"prepaid", u"prepaid"},
    {u"prove", u"proved", u"proven"},
    {u"quit", u"quit", u"quit"},
    {u"rebind", u"rebound", u"rebound"},
    {u"recast", u"recast", u"recast"},
    {u"reread", u"reread", u"reread"},
    {u"resell", u"resold", u"resold"},
    {u"restring", u"restrung", u"restrung"},
    {u"retake", u"retook", u"retaken"},
    {u"rethink", u"rethought", u"rethought"},
    {u"rid", u"rid", u"rid"},
    {u"shave", u"shaved", u"shaven"},
    {u"shear", u"sheared", u"shorn"},
    {u"shit", u"shat", u"shit"},
    {u"shred", u"shred", u"shred"},
    {u"shrive", u"shrove", u"shriven"},
    {u"smite", u"smote", u"smitten"},
    {u"sweat", u"sweat", u"sweat"},
    {u"swell", u"swelled", u"swollen"},
    {u"thrive", u"throve", u"thriven"},
    {u"thrust", u"thrust", u"thrust"},
    {u"typeset", u"typeset", u"typeset"},
    {u"unbind", u"unbound", u"unbound"},
    {u"undercut", u"undercut", u"undercut"},
    {u"underwrite", u"underwrote", u"underwritten"},
    {u"unfreeze", u"unfroze", u"unfrozen"},
    {u"unmake", u"unmade", u"unmade"},
    {u"wed", u"wed", u"wed"},
    {u"wet", u"wet", u"wet"},
}};

constexpr const char16_t* kBuiltInPostpositions =
    u" alkupuolella  väli  alkuun  kesken  ympäri  jäljessä  eduksi  vastuulla  välityksellä "
    u" mukaan  seurauksena  määrä  osalta mukana takia edestä päätteeksi puolestaan kesken "
    u"mukaisesti mukaisia myöten ";

// Reads the morphology part line by line, unscrambling every line with the
// one running counter. Reading stops at the end of the file.
class MorphologyReader {
 public:
  MorphologyReader(const ResourceLines& file, int& counter) : file_(file), counter_(counter) {}

  bool AtEnd() const { return next_ >= file_.lines.size(); }

  // The next line's text, or false at the end of the file.
  bool Next(std::u16string& text) {
    if (AtEnd()) return false;
    stored_ = &file_.lines[next_++];
    text = FromCp1252(UnscrambleLine(*stored_, counter_));
    return true;
  }
  const std::string& Stored() const { return *stored_; }

  // Hands each line of a section to take, up to and including the line that
  // begins with marker, then reads the title line of the next section.
  void Section(std::u16string_view marker, const std::function<void(const std::u16string&)>& take) {
    std::u16string text;
    while (Next(text)) {
      take(text);
      if (StartsWith(text, marker)) break;
    }
    Next(text);
  }

  // The byte position of the line after the last one read.
  long Position() const {
    return next_ < file_.starts.size() ? file_.starts[next_] : file_.end_position;
  }

 private:
  const ResourceLines& file_;
  int& counter_;
  size_t next_ = 0;
  const std::string* stored_ = nullptr;
};

std::u16string IrregularVerbRecords() {
  std::u16string records;
  for (const auto& verb : kBuiltInIrregularVerbs) {
    records += u"*";
    records += verb[0];
    records += u"#";
    records += verb[1];
    records += u",";
    records += verb[2];
    records += u"%";
  }
  return records;
}

}  // namespace

LoadStatus LoadMorphologyData(State& s) {
  LoadStatus status;
  s.NounParadigmRows.assign(3001, u"");
  s.VerbParadigms.assign(3, u"");
  s.NounSuffixTables.assign(11, u"");
  s.VerbSuffixTables.assign(11, u"");
  CloseDataFiles(s);

  s.ShiftCounter = 0;
  auto bytes = ReadProgramFile(s, "Kelvor.mph");
  if (!bytes) status.problems.push_back("The resource file \"Kelvor.mph\" could not be read.");
  const ResourceLines file = SplitResourceLines(bytes ? *bytes : std::string());
  MorphologyReader in(file, s.ShiftCounter);

  std::u16string text;
  in.Next(text);  // header line
  in.Next(text);  // title of the first section

  int row = 0;
  auto store_row = [&](const std::u16string& line) {
    ++row;
    if (row >= 1 && row <= 3000) s.NounParadigmRows[static_cast<size_t>(row)] = line;
  };
  in.Section(u"**", store_row);
  row = 1950;
  in.Section(u"***", store_row);

  for (const auto& built_in : kBuiltInNounRows) {
    s.NounParadigmRows[static_cast<size_t>(built_in.row)] = built_in.text;
  }
  s.VerbParadigms[2] = kBuiltInVerbParadigm;

  auto append_to = [](auto& target) {
    return [&target](const std::u16string& line) { target += line; };
  };
  in.Section(u"***", append_to(s.VerbParadigms[2]));
  in.Section(u"***", [](const std::u16string&) {});

  std::u16string irregular_verbs;
  in.Section(u"***", append_to(irregular_verbs));
  s.IrregularVerbList = irregular_verbs + IrregularVerbRecords();

  std::u16string postpositions;
  in.Section(u"***", append_to(postpositions));
  s.FinnishPostpositions = postpositions + kBuiltInPostpositions;
  // A run that already added its postpositions keeps them.
  if (s.FinnishPostpositionsExtended) {
    s.FinnishPostpositionsExtended = false;
    ExtendFinnishPostpositions(s);
  }

  s.ComplexPrepositions = BuiltInComplexPrepositions();

  s.NounParadigmKeys.clear();
  in.Section(u"***", append_to(s.NounParadigmKeys));
  s.NounParadigmKeys += u"unta/uste/unti/ulli/";

  s.NounParadigmLongKeys.clear();
  in.Section(u"***", append_to(s.NounParadigmLongKeys));

  for (size_t k = 1; k <= 10; ++k) in.Section(u"***", append_to(s.NounSuffixTables[k]));
  for (size_t k = 1; k <= 9; ++k) {
    s.NounSuffixTables[k] = kBuiltInNounSuffixes[k - 1] + s.NounSuffixTables[k];
  }
  for (size_t k = 1; k <= 6; ++k) in.Section(u"***", append_to(s.VerbSuffixTables[k]));
  for (size_t k = 1; k <= 7; ++k) {
    s.VerbSuffixTables[k] = kBuiltInVerbSuffixes[k - 1] + s.VerbSuffixTables[k];
  }

  // The rest of the part, up to its end line (tested on the stored text).
  while (in.Next(text)) {
    if (in.Stored().compare(0, 5, "xxxxx") == 0) break;
  }
  s.SynonymStart = in.Position();
  CloseDataFiles(s);

  s.MaleFirstNames = Lower(MaleFirstNameList());
  s.FemaleFirstNames = Lower(FemaleFirstNameList());
  s.EnglishFemaleFirstNames = Lower(EnglishFemaleFirstNameList());
  s.EnglishMaleFirstNames = Lower(EnglishMaleFirstNameList());
  s.MorphologyLoaded = 1;
  s.ComplexPrepositions2 = BuiltInComplexPrepositions2();
  return status;
}

}  // namespace kelvor
