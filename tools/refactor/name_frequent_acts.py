#!/usr/bin/env python3
"""Names the acts the rules write out most, and gives the joins that link
folders wrote under names of their own their shared names.

Each entry of ACTS (and each shape of PATTERNS, whose English word is a
string literal) below is an act, the whole body of a rule block, compared
with comments dropped and white space folded as tools/refactor/rule_repeats.py
reads it, and the statement(s) that say it with the named helpers, e.g.

    SetCur(s, u"to " + Cur(s));
    AppendCode(s, u"03");             becomes    return FinishAsToInfinitive(s);
    return true;

SHAPES are acts that differ only in their literals (the words, codes,
marks, classes or numbers the rules write), each with holes for them: one
helper takes them as its parameters, e.g. "'s " or ", " between the slot
before and the word (FinishMatchedFoldedAfter), "the " or "to the " before it
(FinishMatchedPrefixedWithMark). A literal the folding closes (u", " read as
u",") is put back as the act writes it.

The helpers are written by hand: those of the Finnish-to-English rules in
fi_en/helpers/shared_helpers.h, the few both directions use (STATE_NAMES) in
state/slot_actions.h, and those of one folder's rules (OWN_HEADERS) beside
them: the links' in fi_en/chain/link_actions.h, the English-to-Finnish
cascade's, the Finnish analyser's, the special words' (which the dispatcher
gives too) and the dispatcher's in their folders' headers, and those of one
file's rules in that file. The rules of fi_en/ are rewritten with all of the
first two, those of en_fi/, driver/ and finnish/ with the shared ones and
their folders' own. A helper that ends the word answers true (or its
procedure's Finish), so the act's `return true;` becomes
`return Helper(...);`; an act that goes on with the word stays a statement.
Link 3's inner blocks end with `return EndBlockHandled(s);` where the links
answer true; such an act is named as it would be there when that is shorter.

The same acts closing a longer act are named too: the act's last statements,
each on a line of its own at the act's own depth and after a finished
statement (one ending in ";" or "}"), so that they cannot be the branch of
an `if` written without braces. `AppendCode(s, code); return true;` is the
shared FinishWith.

A rule's own identity (its Rule(s, procedure, number, ...) call and test) is
not touched; the comment lines of its act stay in front of the new statement.
An act with a comment after a statement on the same line is left as it is
and listed. The script includes the helpers' header where a file lacks it.
SAME_JOINS lists the folder-own names of FoldWithSeparator and
MergeWithSeparator; their calls are renamed (their definitions went by hand).

Run from the top of a checkout: tools/refactor/name_frequent_acts.py [--dry-run | --check]
(--check names nothing and fails when there is an act left to name).
It can be run again, and on a tree that changed since (after a merge): it
names every written-out act of the table it finds, and a tree already
rewritten is left as it is. Nothing changes in what any rule does.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import rule_repeats  # noqa: E402
from name_past_participle_ending import add_include_of  # noqa: E402

HEADER = "fi_en/helpers/shared_helpers.h"
FOLDER = "fi_en"
# The helpers both directions use live lower, with the shared slot actions;
# the rules of en_fi/ are named with these alone.
SLOT_ACTIONS = "state/slot_actions.h"
STATE_NAMES = {"ReadAsPluralNoun", "ReadAsPluralGenitiveNoun", "ReadAsGenitiveNoun",
               "ReadAsGenitiveModifier", "JoinNextSourceWord", "ReadAsModifierWithNumber"}

M = "MatchCapitalisationAndPlural(s);"
SEP = "FoldIntoPrevious(s,s.slot(-2)+ s.slot(-1)+ Cur(s));"
# Helpers of single link folders that fold with the separator, as FoldWithSeparator does.
SEPARATOR_FOLDS = [SEP, "FoldWithSeparator(s);", "Link5FoldWithSeparator(s);",
                   "JoinWithSeparator(s);", "FoldAcrossSeparator(s);", "JoinOntoPrevious(s);",
                   "FoldIntoPrevious(s,JoinedWithPrevious(s));"]

ACTS = {
    'SetCur(s,u"to " + Cur(s));AppendCode(s,u"03");return true;':
        ['return FinishAsToInfinitive(s);'],
    M + 'AppendCode(s,u"01");return true;': ['return FinishMatchedWith(s, u"01");'],
    M + 'AppendCode(s,kCodeAbsorbed);return true;': ['return FinishMatchedWith(s, kCodeAbsorbed);'],
    M + 'FoldWithBlank(s);return true;': ['return FinishMatchedFoldedWithBlank(s);'],
    'PluraliseEnglishNoun(s);AppendCode(s,u"03");return true;':
        ['return FinishPluralisedWith(s, u"03");'],
    'PluraliseEnglishNoun(s);AppendCode(s,u"01");return true;':
        ['return FinishPluralisedWith(s, u"01");'],
    's.PluralFlag = 1;PluraliseEnglishNoun(s);AppendCode(s,u"03");return true;':
        ['s.PluralFlag = 1;', 'return FinishPluralisedWith(s, u"03");'],
    'ConjugateEnglishVerb(s);s.CurrentClass = kClassModifier;s.VerbForm = 0;':
        ['ConjugateAsModifier(s);'],
    'ConjugateEnglishVerb(s);s.VerbForm = 0;s.CurrentClass = kClassModifier;':
        ['ConjugateAsModifier(s);'],
    M + 'FoldWithBlank(s);SetCodeRel(s,0,u"01");return true;':
        ['return FinishMatchedFoldedWithBlankAs(s, u"01");'],
    M + 'FoldWithBlank(s);SetMarkRel(s,0,kMarkGenitive);return true;':
        ['return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);'],
    M + 'SetMarkRel(s,0,kMarkGenitive);AppendCode(s,u"01");return true;':
        ['return FinishMatchedWithMark(s, u"01", kMarkGenitive);'],
    M + 'SetMarkRel(s,0,kMarkGenitive);return FinishWith(s,u"01");':
        ['return FinishMatchedWithMark(s, u"01", kMarkGenitive);'],
    M + 'SetCur(s,s.PendingWord + u" " + Cur(s));AppendCode(s,u"01");'
        'SetMarkRel(s,0,kMarkPreposition);return true;':
        ['return FinishMatchedAfterPendingWord(s, u"01");'],
    'ConjugateEnglishVerb(s);AppendCode(s,u"03");SetMarkRel(s,0,kMarkPastTense);return true;':
        ['ConjugateEnglishVerb(s);', 'return FinishWithMark(s, u"03", kMarkPastTense);'],
    'MakeIngForm(s);AppendCode(s,u"03");return true;': ['return FinishAsIngForm(s);'],
    's.IngFormFlag = 1;MakeIngForm(s);AppendCode(s,u"03");return true;':
        ['s.IngFormFlag = 1;', 'return FinishAsIngForm(s);'],
    'AppendCode(s,u"03");SetMarkRel(s,0,kMarkPastParticiple);return true;':
        ['return FinishAsPastParticiple(s);'],
    'std::u16string article;ChooseArticleForSlot(s,s.TargetIndex,article);'
        'SetCur(s,article + u" " + Cur(s));AppendCode(s,u"01");return true;':
        ['return FinishWithChosenArticle(s);'],
    's.setSlot(-2,s.slot(-2)+ u" " + s.HeldPhraseVerb);s.HeldPhraseVerb.clear();s.HeldVerb.clear();':
        ['PlaceHeldPhraseVerbInPrevious(s);'],
    's.setSlot(-2,s.slot(-2)+ u" " + s.HeldPhraseVerb);s.HeldVerb.clear();s.HeldPhraseVerb.clear();':
        ['PlaceHeldPhraseVerbInPrevious(s);'],
    's.setSlot(-2,s.slot(-2)+ u" " + s.HeldVerb);s.HeldVerb.clear();s.HeldPhraseVerb.clear();':
        ['PlaceHeldVerbInPrevious(s);'],
    's.setSlot(-2,s.slot(-2)+ u" " + s.HeldVerb);s.HeldPhraseVerb.clear();s.HeldVerb.clear();':
        ['PlaceHeldVerbInPrevious(s);'],
    'SetCur(s,s.PendingWord + u" " + Cur(s));AppendCode(s,u"01");'
        'SetMarkRel(s,0,kMarkPreposition);return true;':
        ['return FinishAfterPendingWord(s, u"01");'],
    'SetCur(s,s.PendingWord + u" the " + Cur(s));AppendCode(s,u"05");'
        'SetMarkRel(s,0,kMarkPreposition);return true;':
        ['return FinishAfterPendingWordAndThe(s, u"05");'],
    M + 'SetCur(s,s.PendingWord + u" the " + Cur(s));AppendCode(s,u"01");'
        'SetMarkRel(s,0,kMarkPreposition);return true;':
        ['return FinishMatchedAfterPendingWordAndThe(s, u"01");'],
    M + 's.CodeString = u"01";SetMarkRel(s,0,kMarkGenitive);return true;':
        ['return FinishAsOpeningGenitive(s);'],
    'SetCur(s,u"in order to " + Cur(s));AppendCode(s,kCodeAbsorbed);return true;':
        ['return FinishPrefixedWith(s, u"in order to ", kCodeAbsorbed);'],
    's.PluralFlag = 1;AppendCode(s,u"03");return true;':
        ['s.PluralFlag = 1;', 'return FinishWith(s, u"03");'],
    'SetCur(s,ReplaceWholeWords(Cur(s),u"to have ",u""));s.CurrentClass = kClassModifier;'
        's.setGenitive(0,1);': ['ReadAsGenitiveModifierWithout(s, u"to have ");'],
    'SetCur(s,ReplaceWholeWords(Cur(s),u"to be ",u""));s.CurrentClass = kClassModifier;'
        's.setGenitive(0,1);': ['ReadAsGenitiveModifierWithout(s, u"to be ");'],
    'SetCur(s,Cur(s)+ u" per cent");s.PendingWord = u"to";s.CurrentClass = kClassName;'
        's.SourceIndex += 2;': ['TakePerCentWithTo(s);'],
    's.CurrentClass = kClassNoun;s.setGenitive(0,1);s.PluralFlag = 1;':
        ['ReadAsPluralGenitiveNoun(s);'],
    'FoldIntoPrevious(s,Cur(s)+ u" the " + s.slot(-2));SetCodeRel(s,0,kCodeAbsorbed);return true;':
        ['return FinishInFrontOfPrevious(s, u" the ");'],
    'FoldIntoPrevious(s,Cur(s)+ u" " + s.slot(-2));SetCodeRel(s,0,kCodeAbsorbed);return true;':
        ['return FinishInFrontOfPrevious(s, u" ");'],
    's.PluralFlag = 1;PluraliseEnglishNoun(s);FoldWithBlank(s);SetCodeRel(s,0,u"01");'
        'SetMarkRel(s,0,kNoMark);return true;': ['return FinishAsPluralAfterNumeral(s);'],
    's.setSlot(-4,s.slot(-4)+ u" and " + Cur(s));s.TargetIndex -= 4;DropLastCode(s);return true;':
        ['return FinishJoinedWithAndFourBack(s);'],
    M + 's.setSlot(-4,s.slot(-4)+ u" and " + Cur(s));s.TargetIndex -= 4;DropLastCode(s);'
        'return true;': ['return FinishMatchedJoinedWithAndFourBack(s);'],
    M + 's.setSlot(-4,s.slot(-4)+ u" " + s.slot(-2)+ s.slot(-1)+ Cur(s));s.TargetIndex -= 4;'
        'DropLastCode(s);return true;': ['FoldMatchedCoordinationFourBack(s);', 'return true;'],
    M + 's.setSlot(-4,s.slot(-4)+ u" " + s.slot(-2)+ s.slot(-1)+ Cur(s));s.TargetIndex -= 4;'
        'DropLastCode(s);DropLastCode(s);': ['FoldMatchedCoordinationFourBack(s);',
                                             'DropLastCode(s);'],
    'SetCur(s,u"to " + Cur(s));return FinishWith(s,u"03");': ['return FinishAsToInfinitive(s);'],
    's.VerbForm = 2;ConjugateEnglishVerb(s);return FinishAsPastParticiple(s);':
        ['ConjugateAsPerfectParticiple(s);', 'return FinishAsPastParticiple(s);'],
    's.VerbForm = 2;ConjugateEnglishVerb(s);AppendCode(s,u"03");return true;':
        ['ConjugateAsPerfectParticiple(s);', 'return FinishWith(s, u"03");'],
    's.CurrentClass = kClassModifier;s.setGenitive(0,1);': ['ReadAsGenitiveModifier(s);'],
    's.CurrentClass = kClassNoun;s.setGenitive(0,1);': ['ReadAsGenitiveNoun(s);'],
    'SetCur(s,Cur(s)+ u" " + s.token(2));s.SourceIndex += 2;': ['JoinNextSourceWord(s);'],
    's.setGenitive(-2,1);SetMarkRel(s,-2,kMarkGenitive);': ['MarkPreviousAsGenitive(s);'],
    M + 'SetCur(s,u"the " + Cur(s));AppendCode(s,u"01");return true;':
        ['return FinishMatchedPrefixedWith(s, u"the ", u"01");'],
    M + 'FoldWithSeparator(s);SetMarkRel(s,0,kMarkGenitive);return true;':
        ['return FinishMatchedFoldedWithSeparatorMarked(s, kMarkGenitive);'],
    'FoldWithBlank(s);SetMarkRel(s,0,kMarkNumeral);return true;':
        ['return FinishFoldedWithBlankMarked(s, kMarkNumeral);'],
    'FoldWithSeparator(s);SetMarkRel(s,0,kMarkNumeral);return true;':
        ['return FinishFoldedWithSeparatorMarked(s, kMarkNumeral);'],
}
for fold in SEPARATOR_FOLDS:
    ACTS[M + fold + 'return true;'] = ['return FinishMatchedFoldedWithSeparator(s);']
    ACTS[M + fold + 'SetCodeRel(s,0,u"01");return true;'] = [
        'return FinishMatchedFoldedWithSeparatorAs(s, u"01");']
# A code and a mark of the current slot: appending a code does not move the slot.
for code in ('u"01"', 'u"03"', 'u"05"'):
    for mark in ("kMarkPreposition", "kMarkNumeral", "kMarkGenitive", "kMarkPastTense",
                 "kMarkVaParticiple"):
        finish = ['return FinishWithMark(s, %s, %s);' % (code, mark)]
        ACTS['AppendCode(s,%s);SetMarkRel(s,0,%s);return true;' % (code, mark)] = finish
        ACTS['SetMarkRel(s,0,%s);AppendCode(s,%s);return true;' % (mark, code)] = finish
for words, code in (("would ", '"03"'), ("will ", '"03"'), ("the ", '"01"'), ("as ", '"05"')):
    ACTS['SetCur(s,u"%s" + Cur(s));AppendCode(s,u%s);return true;' % (words, code)] = [
        'return FinishPrefixedWith(s, u"%s", u%s);' % (words, code)]

# Acts that give the current word another English word and its reading, one
# entry a shape: (the act, a pattern with the English word as a string
# literal, the statement naming it).
WORD = r'(u"(?:[^"\\]|\\.)*")'
PATTERNS = [
    (re.compile(r'SetCur\(s,%s\);s\.CurrentClass = kClassNoun;s\.PluralFlag = 1;' % WORD),
     'ReadAsPluralNoun(s, %s);'),
    (re.compile(r'SetCur\(s,%s\);s\.CurrentClass = kClassVerb;s\.PluralFlag = 1;' % WORD),
     'ReadAsThirdPersonVerb(s, %s);'),
    (re.compile(r'SetCur\(s,%s\);s\.CurrentClass = kClassVerb;s\.VerbForm = 1;' % WORD),
     'ReadAsPastVerb(s, %s);'),
    (re.compile(r'SetCur\(s,%s\);s\.CurrentClass = kClassVerb;s\.VerbForm = 2;' % WORD),
     'ReadAsPerfectParticiple(s, %s);'),
]


# Acts that differ only in their words, codes, marks or numbers, one entry a
# shape: the act as written (comments and blanks as rule_repeats.py folds
# them), with @W@ for a string literal, @C@ for a code (a literal or a
# constant), @M@ for a mark, @K@ for a class and @N@ for a number, and the
# statement(s) naming it, {0}, {1} ... for those in order. Each helper here
# means one thing; its parameters are what the rules write differently.
M_ = "MatchCapitalisationAndPlural(s); "
SHAPES = [
    (M_ + 'FoldWithBlank(s); SetCodeRel(s, 0, @C@); SetMarkRel(s, 0, @M@); return true;',
     ['return FinishMatchedFoldedWithBlankAsMarked(s, {0}, {1});']),
    (M_ + 'SetCur(s, Cur(s) + u" and"); s.SourceIndex += 2; return FinishWith(s, @C@);',
     ['return FinishMatchedTakingAnd(s, {0});']),
    (M_ + 'FoldIntoPrevious(s, s.slot(-2) + @W@ + Cur(s)); SetMarkRel(s, 0, @M@); return true;',
     ['return FinishMatchedFoldedAfterMarked(s, {0}, {1});']),
    (M_ + 'FoldIntoPrevious(s, s.slot(-2) + @W@ + Cur(s)); return true;',
     ['return FinishMatchedFoldedAfter(s, {0});']),
    (M_ + 'SetCur(s, s.PendingWord + u" " + Cur(s)); return FinishWith(s, @C@);',
     ['return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", {0});']),
    (M_ + 'SetCur(s, @W@ + Cur(s)); return FinishWithMark(s, @C@, @M@);',
     ['return FinishMatchedPrefixedWithMark(s, {0}, {1}, {2});']),
    ('ConjugateEnglishVerb(s); SetCur(s, s.PendingWord + u" " + Cur(s)); return FinishWith(s, @C@);',
     ['ConjugateEnglishVerb(s);', 'return FinishPrefixedWith(s, s.PendingWord + u" ", {0});']),
    ('ConjugateEnglishVerb(s); SetCur(s, @W@ + Cur(s)); return FinishWith(s, @C@);',
     ['ConjugateEnglishVerb(s);', 'return FinishPrefixedWith(s, {0}, {1});']),
    ('ConjugateEnglishVerb(s); SetCur(s, @W@ + Cur(s)); return FinishAsPastParticiple(s);',
     ['ConjugateEnglishVerb(s);', 'return FinishAsPastParticipleAfter(s, {0});']),
    ('ConjugateEnglishVerb(s); s.CurrentClass = kClassModifier; '
     'return FinishWithMark(s, u"05", kMarkGenitive);',
     ['return FinishConjugatedAsGenitiveModifier(s);']),
    ('FoldIntoPrevious(s, Cur(s) + s.slot(-1) + s.slot(-2)); SetCodeRel(s, 0, kCodeAbsorbed); '
     'return true;', ['return FinishInFrontOfPrevious(s, s.slot(-1));']),
    ('FoldIntoPrevious(s, u"for " + Cur(s) + u" " + s.slot(-2)); SetCodeRel(s, 0, kCodeAbsorbed); '
     'return true;', ['return FinishWithForInFrontOfPrevious(s);']),
    (M_ + 'FoldIntoPrevious(s, Cur(s) + @W@ + s.slot(-2)); SetMarkRel(s, 0, @M@); return true;',
     ['return FinishMatchedFoldedInFrontOfPreviousMarked(s, {0}, {1});']),
    (M_ + 'FoldIntoPrevious(s, s.PendingWord + @W@ + s.slot(-2) + @W@ + Cur(s)); '
     'SetMarkRel(s, 0, kMarkPreposition); return true;',
     ['return FinishMatchedFoldedAfterPendingWord(s, {0}, {1});']),
    ('FoldIntoPrevious(s, s.PendingWord + @W@ + s.slot(-2) + @W@ + Cur(s)); '
     'SetMarkRel(s, 0, kMarkPreposition); return true;',
     ['return FinishFoldedAfterPendingWord(s, {0}, {1});']),
    (M_ + 'FoldIntoPrevious(s, s.PendingWord + @W@ + s.slot(-2) + s.slot(-1) + Cur(s)); '
     'SetMarkRel(s, 0, kMarkPreposition); return true;',
     ['return FinishMatchedFoldedAfterPendingWord(s, {0}, s.slot(-1));']),
    (M_ + 'FoldWithSeparator(s); s.setGenitive(0, 0); SetMarkRel(s, 0, kNoMark); return true;',
     ['return FinishMatchedFoldedWithSeparatorNoGenitive(s);']),
    ('SetCur(s, Cur(s) + u" " + s.token(2)); s.SourceIndex += 2; '
     'return FinishWithMark(s, u"05", kMarkNumeral);',
     ['return FinishAsNumeralPhrase(s, Cur(s) + u" ");']),
    ('SetCur(s, @W@ + s.token(2)); s.SourceIndex += 2; return FinishWithMark(s, u"05", kMarkNumeral);',
     ['return FinishAsNumeralPhrase(s, {0});']),
    ('if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true; FoldWithBlank(s); '
     'return true;', ['return FinishPlacedOrFoldedWithBlank(s);']),
    ('s.IngFormFlag = 1; MakeIngForm(s); SetCur(s, @W@ + Cur(s)); return FinishWith(s, u"03");',
     ['s.IngFormFlag = 1;', 'return FinishAsIngFormAfter(s, {0});']),
    # One slot split into a word, a blank and a second word, written three ways.
    ('SetCur(s, @W@); s.appendSlot(u" "); s.appendSlot(@W@); return FinishWith(s, @C@);',
     ['SplitIntoTwoSlots(s, {0}, {1}, {2});', 'return true;']),
    ('SetCur(s, @W@); s.TargetIndex += 1; SetCur(s, u" "); s.TargetIndex += 1; SetCur(s, @W@); '
     'return FinishWith(s, @C@);', ['SplitIntoTwoSlots(s, {0}, {1}, {2});', 'return true;']),
    ('SetCur(s, @W@); s.setSlot(1, u" "); s.setSlot(2, @W@); s.TargetIndex += 2; '
     'return FinishWith(s, @C@);', ['SplitIntoTwoSlots(s, {0}, {1}, {2});', 'return true;']),
    ('SetCur(s, @W@); s.PluralFlag = 1; s.CurrentClass = kClassNoun;', ['ReadAsPluralNoun(s, {0});']),
    ('SetCur(s, @W@); s.CurrentClass = kClassNoun; s.PluralFlag = @N@;',
     ['ReadAsNoun(s, {0}, {1});']),
    ('SetCur(s, @W@); s.PluralFlag = @N@; s.CurrentClass = kClassNoun;',
     ['ReadAsNoun(s, {0}, {1});']),
    ('SetCur(s, @W@); s.CurrentClass = kClassModifier; s.PendingWord = @W@;',
     ['ReadAsModifierAfter(s, {0}, {1});']),
    ('SetCur(s, @W@ + s.token(2)); s.SourceIndex += 4; s.CurrentClass = kClassPhrase;',
     ['ReadAsPhraseWithNumber(s, {0});']),
    ('s.setSlot(-2, @W@); SetCodeRel(s, -2, u"03"); SetMarkRel(s, -2, kMarkPastTense);',
     ['RewritePreviousAsPastVerb(s, {0});']),
    ('FoldIntoPrevious(s, @W@ + s.slot(-2)); SetCodeRel(s, 0, kCodeAbsorbed); return true;',
     ['return FinishWithWordsBeforePrevious(s, {0});']),
    ('s.setSlot(-2, @W@ + s.slot(-2)); s.TargetIndex -= 2; return true;',
     ['FoldIntoPrevious(s, {0} + s.slot(-2));', 'return true;']),
    ('s.setSlot(-2, ReplaceWholeWords(s.slot(-2), @W@, @W@)); s.TargetIndex -= 2; return true;',
     ['FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), {0}, {1}));', 'return true;']),
    ('FoldIntoPrevious(s, Cur(s) + @W@ + s.slot(-2)); AbsorbSlot(s, s.TargetIndex); return true;',
     ['return FinishInFrontOfPrevious(s, {0});']),
    ('SetCur(s, @W@); s.VerbForm = 1; s.CurrentClass = kClassVerb;', ['ReadAsPastVerb(s, {0});']),
    ('SetCur(s, @W@); s.CurrentClass = kClassVerb; return FinishWith(s, u"03");',
     ['return FinishAsVerb(s, {0});']),
    ('SetCur(s, @W@); s.CurrentClass = kClassVerb; s.PluralFlag = 1; return FinishWith(s, u"03");',
     ['ReadAsThirdPersonVerb(s, {0});', 'return FinishWith(s, u"03");']),
    ('s.setSlot(-2, @W@); ConjugateAsPerfectParticiple(s); return FinishWith(s, u"03");',
     ['return FinishAsPerfectWithPrevious(s, {0});']),
    ('SetCur(s, Cur(s) + @W@); s.SourceIndex += 2; return FinishWith(s, @C@);',
     ['TakeNextSourceWordAs(s, {0});', 'return FinishWith(s, {1});']),
    (M_ + 'SetCur(s, Cur(s) + @W@); s.SourceIndex += 2;',
     ['MatchCapitalisationAndPlural(s);', 'TakeNextSourceWordAs(s, {0});']),
    (M_ + 'SetCur(s, s.PendingWord + u" " + Cur(s)); SetMarkRel(s, 0, kMarkPreposition); '
     'return FinishWith(s, @C@);', ['return FinishMatchedAfterPendingWord(s, {0});']),
    (M_ + 'SetCur(s, s.PendingWord + u" the " + Cur(s)); SetMarkRel(s, 0, kMarkPreposition); '
     'return FinishWith(s, @C@);', ['return FinishMatchedAfterPendingWordAndThe(s, {0});']),
    ('SetCur(s, Cur(s) + u" " + s.token(2)); s.SourceIndex += 2; return FinishWithMark(s, @C@, @M@);',
     ['JoinNextSourceWord(s);', 'return FinishWithMark(s, {0}, {1});']),
    ('FoldIntoPrevious(s, Cur(s) + @W@); SetCodeRel(s, 0, kCodeAbsorbed); return true;',
     ['return FinishWithPreviousAfter(s, {0});']),
    ('SetCur(s, @W@ + Cur(s) + @W@); s.SourceIndex += @N@; return FinishWith(s, kCodeAbsorbed);',
     ['return FinishBetweenWords(s, {0}, {1}, {2});']),
    # Both directions.
    ('SetCur(s, @W@ + s.token(2)); s.SourceIndex += 2; s.CurrentClass = kClassModifier;',
     ['ReadAsModifierWithNumber(s, {0});']),
    # The English-to-Finnish rules.
    ('ConjugateVerbSlot(s, s.TargetIndex, 3, u""); s.CurrentClass = kClassModifier; s.VerbForm = 0;',
     ['ConjugateAsPassiveParticipleModifier(s);']),
    ('SetCur(s, VerbFormOf(s, Cur(s), 3)); s.CurrentClass = kClassModifier; s.VerbForm = 0;',
     ['InflectAsPassiveParticipleModifier(s);']),
    ('FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), @N@)); CodeAtSlot(s, 0, @C@); '
     'return true;', ['return FinishFoldedInNounForm(s, {0}, {1});']),
    ('ResplitAndRebuild(s); BuildForm(s, c, 3); return Finish(s, c, u"05");',
     ['return FinishRebuiltAsPassiveParticiple(s, c);']),
    ('AppendCode(s, @C@); Leave(p, Finish::kHandled); return true;',
     ['return FinishPhraseWith(s, p, {0});']),
    ('ResplitAndRebuild(s); BuildForm(s, c, @N@); return Finish(s, c);',
     ['return FinishRebuiltInForm(s, c, {0});']),
    # The Finnish word-form analysis and the special words.
    ('s.VerbForm = 1; PersonOf(s, ending); return true;', ['return FinishAsPastOfPerson(s, ending);']),
    ('PluralStep(s); s.setSlot(0, s.slot(0) + @W@); s.SourceIndex += @N@; Finish(s); return true;',
     ['return FinishOwnerWith(s, {0}, {1});']),
    ('WriteSlot(s, @W@, kClassPhrase); s.HeldVerb = @W@; return true;',
     ['return FinishHoldingVerb(s, {0}, {1});']),
    ('WriteSlot(s, @W@, kClassVerb); s.VerbForm = 2; return true;',
     ['return FinishAsPerfectParticiple(s, {0});']),
    ('WriteSlot(s, @W@, kClassVerb); s.PendingWord = @W@; return true;',
     ['return FinishAsVerbAfter(s, {0}, {1});']),
    ('AnswerHandled(s, @W@, @K@); s.PendingWord = @W@; return Finish::kHandled;',
     ['return AnswerHandledAfter(s, {0}, {1}, {2});']),
    ('Put(s, @W@, @K@); ConsumeNextWord(s); return Finish::kLeave;',
     ['return FinishWithNextWord(s, {0}, {1});']),
]
HOLES = {"@W@": WORD, "@C@": r'(u"\w*"|k\w+)', "@M@": r"(k\w+)", "@K@": r"(k\w+)",
         "@N@": r"(\d+)"}


def shape_pattern(written):
    """The regular expression of a shape, matched against a folded act."""
    folded = rule_repeats.normalise(written)
    parts = re.split(r"(@[A-Z]@)", folded)
    return re.compile("".join(HOLES[p] if p in HOLES else re.escape(p) for p in parts))


SHAPE_PATTERNS = [(shape_pattern(written), statements) for written, statements in SHAPES]

# Helpers kept beside the rules of one folder (or, for one file's rules, in
# that file), and the folders whose rules may use them.
OWN_HEADERS = {
    "FinishPlacedOrFoldedWithBlank": ("fi_en/chain/link_actions.h", ("fi_en/",)),
    "SplitIntoTwoSlots": ("fi_en/chain/link_actions.h", ("fi_en/",)),
    "ConjugateAsPassiveParticipleModifier": ("en_fi/helpers/construction_helpers.h", ("en_fi/",)),
    "InflectAsPassiveParticipleModifier": ("en_fi/cascade/stage3_rules.h", ("en_fi/cascade/",)),
    "FinishFoldedInNounForm": ("en_fi/cascade/stage3_rules.h", ("en_fi/cascade/",)),
    "FinishRebuiltAsPassiveParticiple": (
        "en_fi/verb_phrase/participle_and_progressive_rules.cpp", ()),
    "FinishRebuiltInForm": ("en_fi/verb_phrase/participle_and_progressive_rules.cpp", ()),
    "FinishAsPastOfPerson": ("finnish/analyser/degree_forms.cpp", ()),
    "FinishOwnerWith": ("finnish/stems/adessive.cpp", ()),
    "FinishPhraseWith": ("en_fi/helpers/prepositional_phrase.h", ("en_fi/helpers/",)),
    "FinishHoldingVerb": ("finnish/analyser/suffix_rules.h", ("finnish/analyser/",)),
    "FinishAsPerfectParticiple": ("finnish/analyser/suffix_rules.h", ("finnish/analyser/",)),
    "FinishAsVerbAfter": ("finnish/analyser/suffix_rules.h", ("finnish/analyser/",)),
    "AnswerHandledAfter": ("finnish/word_handlers/answer.h", ("finnish/", "driver/")),
    "FinishWithNextWord": ("driver/dispatcher/late_steps.h", ("driver/dispatcher/",)),
}
# Names the shapes use that were there before them, defined elsewhere.
KNOWN = {"ConjugateEnglishVerb", "FinishWith", "DropLastCode", "EndBlockHandled",
         "FoldIntoPrevious", "MatchCapitalisationAndPlural"}

# The word ends with a code of its own: the shared FinishWith says it.
ENDS_WITH_CODE = re.compile(r'AppendCode\(s,(u"\w*"|k\w+)\);return true;')


def named(act):
    """The statements naming an act, or None when it has no name."""
    if act in ACTS:
        return ACTS[act]
    m = ENDS_WITH_CODE.fullmatch(act)
    if m:
        return ["return FinishWith(s, %s);" % m.group(1)]
    for pattern, statement in PATTERNS:
        m = pattern.fullmatch(act)
        if m:
            return [statement % m.group(1)]
    for pattern, statements in SHAPE_PATTERNS:
        m = pattern.fullmatch(act)
        if m:
            return [line.format(*m.groups()) for line in statements]
    return ending_block(act)


# Link 3's inner blocks end a finished word with `return EndBlockHandled(s);`
# where the links answer true: the act before it is named as it would be
# there, when that says it in fewer statements.
END_BLOCK = "return EndBlockHandled(s);"


def ending_block(act):
    if not act.endswith(END_BLOCK) or act.count(";") < 3:
        return None
    new = named(act[:-len(END_BLOCK)] + "return true;")
    if not new or not new[-1].startswith("return ") or len(new) + 1 >= act.count(";"):
        return None
    return new[:-1] + [new[-1][len("return "):], END_BLOCK]


NAMES = sorted({m.group(1) for lines in list(ACTS.values()) + [s for _, s in SHAPES]
                for line in lines
                for m in [re.match(r"(?:return )?([A-Za-z]+)\(", line)] if m}
               - KNOWN
               | {re.match(r"([A-Za-z]+)\(", p[1]).group(1) for p in PATTERNS})


# Joins across the separator that single link folders wrote under names of
# their own, meaning FoldWithSeparator or MergeWithSeparator of the shared
# slot actions: (folder, the call as written, the shared call).
SAME_JOINS = [
    ("fi_en/link3", "FoldAcrossSeparator(s);", "FoldWithSeparator(s);"),
    ("fi_en/link3", "MergeAcrossSeparator(s);", "MergeWithSeparator(s);"),
    ("fi_en/link5", "Link5FoldWithSeparator(s);", "FoldWithSeparator(s);"),
    ("fi_en/link6", "JoinOntoPrevious(s);", "FoldWithSeparator(s);"),
    ("fi_en/link6", "JoinAndGoOn(s);", "MergeWithSeparator(s);"),
    ("fi_en/link13", "FoldIntoPrevious(s, JoinedWithPrevious(s));", "FoldWithSeparator(s);"),
    ("fi_en/link15", "JoinWithSeparator(s);", "FoldWithSeparator(s);"),
]


# The shared joins written out as statements, in any folder of the rules.
CURRENT = r"(?:Cur\(s\)|s\.slot\(0\))"
WRITTEN_JOINS = [
    (re.compile(r"(?<![A-Za-z0-9_])FoldIntoPrevious\(s,\s*s\.slot\(-2\)\s*\+\s*s\.slot\(-1\)\s*\+\s*"
                + CURRENT + r"\);"), "FoldWithSeparator(s);"),
    (re.compile(r"(?<![A-Za-z0-9_])FoldIntoPrevious\(s,\s*s\.slot\(-2\)\s*\+\s*u\" \"\s*\+\s*"
                + CURRENT + r"\);"), "FoldWithBlank(s);"),
    (re.compile(r"(?<![A-Za-z0-9_])MergeAndGoOn\(s,\s*s\.slot\(-2\)\s*\+\s*s\.slot\(-1\)\s*\+\s*"
                + CURRENT + r"\);"), "MergeWithSeparator(s);"),
    (re.compile(r"(?<![A-Za-z0-9_])MergeAndGoOn\(s,\s*s\.slot\(-2\)\s*\+\s*u\" \"\s*\+\s*"
                + CURRENT + r"\);"), "MergeWithBlank(s);"),
]


def one_name_for_joins(text, folder):
    """The text with the folder's own names of the shared joins replaced, and the count."""
    count = 0
    if folder not in (SLOT_ACTIONS,):
        for pattern, shared in WRITTEN_JOINS:
            text, n = pattern.subn(shared, text)
            count += n
    for where, call, shared in SAME_JOINS:
        if folder.startswith(where + "/"):
            pattern = re.compile(r"(?<![A-Za-z0-9_])" + re.escape(call))
            text, n = pattern.subn(shared, text)
            count += n
    return text, count


def act_spans(text):
    """(open brace, close brace) of every braced rule act in the text."""
    for m in rule_repeats.RULE.finditer(text):
        found = rule_repeats.act_of(text, m)
        if found and found[4]:
            yield found[2], found[3]


def header_of(name):
    if name in OWN_HEADERS:
        return OWN_HEADERS[name][0]
    return SLOT_ACTIONS if name in STATE_NAMES else HEADER


def allowed_in(path):
    """The helper names the rules of a file (a path from the top) may use."""
    allowed = set(STATE_NAMES)
    if path.startswith(FOLDER + "/"):
        allowed |= set(NAMES) - set(OWN_HEADERS)
    for name, (header, folders) in OWN_HEADERS.items():
        if header == path or path.startswith(folders):
            allowed.add(name)
    return allowed


LITERAL = re.compile(r'u?"(?:[^"\\]|\\.)*"')


def as_written(new, body):
    """The naming statements with their string literals as the act writes
    them (folding the act closed the blanks after a comma or a bracket inside
    a literal, u", " read u","), or None when a literal cannot be told."""
    code = "\n".join(l for l in body.split("\n") if not l.strip().startswith("//"))
    written = LITERAL.findall(code)
    folded = LITERAL.findall(rule_repeats.normalise(code))
    if len(written) != len(folded):
        return None
    restore = {}
    for f, w in zip(folded, written):
        if restore.setdefault(f, w) != w:
            return None
    new = [LITERAL.sub(lambda m: restore.get(m.group(0), m.group(0)), line) for line in new]
    return new if all(lit in body for line in new for lit in LITERAL.findall(line)) else None


def named_with(act, allowed):
    """The statements naming an act with helpers of `allowed` only, and those
    helpers; (None, None) when it has no such name."""
    new = named(act)
    if new is None:
        return None, None
    names = {m.group(1) for line in new
             for m in [re.match(r"(?:return )?([A-Za-z]+)\(", line)] if m} & set(NAMES)
    return (new, names) if names <= allowed else (None, None)


def rewrite(text, path, skipped, allowed):
    """The text with its acts named (only by helpers of `allowed`), their count
    and the helpers it now uses."""
    pieces, last, count, used = [], 0, 0, set()
    for open_, close in act_spans(text):
        body = text[open_ + 1:close]
        new, names = named_with(rule_repeats.normalise(body), allowed)
        new = new and as_written(new, body)
        if not new:
            continue
        kept, trailing = [], False
        for line in body.split("\n"):
            stripped = line.strip()
            if stripped.startswith("//"):
                kept.append(stripped)
            elif "//" in stripped:
                trailing = True
        if trailing:
            skipped.append("%s:%d" % (path, text.count("\n", 0, open_) + 1))
            continue
        first = next(l for l in body.split("\n") if l.strip())
        indent = first[:len(first) - len(first.lstrip())]
        closing = body.rsplit("\n", 1)[-1]
        pieces.append(text[last:open_ + 1])
        pieces.append("\n" + "".join(indent + l + "\n" for l in kept + new) + closing)
        last = close
        count += 1
        used |= names
    pieces.append(text[last:])
    return "".join(pieces), count, used


def rewrite_tails(text, allowed):
    """The text with the named acts that close a longer act named: the last
    statements of an act, each on a line of its own at the act's own depth
    after a finished statement, that say an act of the table. Their count
    and the helpers the text now uses."""
    pieces, last, count, used = [], 0, 0, set()
    for open_, close in act_spans(text):
        lines = text[open_ + 1:close].split("\n")
        if len(lines) < 4 or lines[0].strip() or lines[-1].strip():
            continue
        inner = lines[1:-1]
        base = inner[0][:len(inner[0]) - len(inner[0].lstrip())]

        def plain(line):
            return (line.startswith(base) and not line[len(base)].isspace()
                    and line.rstrip().endswith(";") and "//" not in line
                    and rule_repeats.normalise(line).count(";") == 1)

        for k in range(min(6, len(inner) - 1), 1, -1):
            tail, before = inner[-k:], inner[-k - 1]
            if not all(plain(line) for line in tail):
                continue
            if not (before.startswith(base) and not before[len(base)].isspace()
                    and (before.rstrip().endswith((";", "}")) or before.strip().startswith("//"))):
                continue
            new, names = named_with(rule_repeats.normalise("\n".join(tail)), allowed)
            new = new and as_written(new, "\n".join(tail))
            if not new:
                continue
            body = "\n".join([lines[0]] + inner[:-k] + [base + line for line in new] + [lines[-1]])
            pieces.append(text[last:open_ + 1])
            pieces.append(body)
            last = close
            count += 1
            used |= names
            break
    pieces.append(text[last:])
    return "".join(pieces), count, used


def main(argv):
    check = "--check" in argv
    dry = "--dry-run" in argv or check
    root = pathlib.Path.cwd()
    missing = []
    for name in NAMES:
        header = (root / header_of(name)).read_text(encoding="utf-8")
        if not re.search(r"^(?:inline )?(?:bool|void|Finish) %s\(" % name, header, re.M):
            missing.append("%s (%s)" % (name, header_of(name)))
    if missing:
        print("no definition of %s: apply the hand-written commit that defines them first"
              % ", ".join(missing))
        return 1
    total, files, skipped, renamed = 0, 0, [], 0
    for folder in (FOLDER, "en_fi", "driver", "finnish"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h", ".inc") or not path.is_file():
                continue
            if path.relative_to(root).as_posix() in (HEADER, SLOT_ACTIONS):
                continue
            text = path.read_text(encoding="utf-8")
            name = path.relative_to(root).as_posix()
            allowed = allowed_in(name)
            # The joins first: a join given its shared name can complete an act of the table.
            new, folds = one_name_for_joins(text, name)
            new, n, used = rewrite(new, name, skipped, allowed)
            new, tails, tail_used = rewrite_tails(new, allowed)
            n += tails
            used |= tail_used
            renamed += folds
            if n or folds:
                for header in sorted({header_of(h) for h in used} - {name}):
                    if header.endswith(".h"):
                        new = add_include_of(new, '#include "%s"\n' % header)
                total += n
                files += 1 if n else 0
                if not dry:
                    path.write_text(new, encoding="utf-8")
    print("acts named: %d in %d files (%d acts and %d shapes in the table, %d helper names)"
          % (total, files, len(ACTS), len(PATTERNS) + len(SHAPES), len(NAMES)))
    print("joins given their shared names: %d" % renamed)
    for place in skipped:
        print("left alone (a comment after a statement): %s" % place)
    return 1 if check and (total or renamed) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
