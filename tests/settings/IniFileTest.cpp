/*
 * Checks how CIniFileA parses, edits and writes INI text, with string streams in place of files.
 * The tests build a document by reading text or calling its setters, then mostly compare the exact
 * bytes that saving gives. That output is sorted and ends its lines with CR LF, so one string
 * shows names, values, order and line ends together. Each test makes its own Document, so no state
 * passes between tests.
 */
#include "Settings/IniFileA.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Tamo::CIniFileA;

// A document that was loaded from a file name that never exists and is not saved when
// destroyed.
struct Document {
    CIniFileA ini{"/nonexistent-directory/never.ini", false, false};

    std::string saved() const
    {
        std::ostringstream out;
        ini.save(out);
        return out.str();
    }

    // Without merge the text replaces what the document holds; with it, the text is added.
    void read(const std::string& text, bool merge = false)
    {
        std::istringstream in(text);
        ini.load(in, merge);
    }
};

struct LoadCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // characters that GoogleTest accepts there.
    const char* name;
    std::string text;
    std::string saved;
};

class LoadAndSave : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadAndSave, ReadingTheTextGivesTheDocumentThatSavesAsExpected)
{
    Document document;
    document.read(GetParam().text);
    EXPECT_EQ(document.saved(), GetParam().saved);
}

// A line counts as a key if it has an equals sign with a name before it, so "#a=b" is kept as the
// key "#a" while "#note" and "=abc" are dropped. A key also needs an open section: after the byte
// order mark "[s]" no longer starts with a bracket, so "a=1" is lost and the document begins at
// "[t]". In the sorting case the names compare as 1 (0x31), _ (0x5F), a (0x61), b (0x62); folding
// to upper case would put the underscore last.
INSTANTIATE_TEST_SUITE_P(
    IniFile, LoadAndSave,
    testing::Values(LoadCase{"HeaderNamesAreTrimmed", "[ Audio ]\nvolume=80\n", "[Audio]\r\nvolume=80\r\n"},
                    LoadCase{"EmptyHeaderOpensANamelessSection", "[]\nk=v\n", "[]\r\nk=v\r\n"},
                    LoadCase{"KeyNamesAreTrimmedValuesAreNot", "[s]\nkey = value \n", "[s]\r\nkey= value \r\n"},
                    LoadCase{"ValueRunsFromTheFirstEquals", "[s]\na=b=c\nkey=\n", "[s]\r\na=b=c\r\nkey=\r\n"},
                    LoadCase{"CommentsAndStrayLinesAreSkipped", "[s]\n=abc\nabc\n#note\n#a=b\n", "[s]\r\n#a=b\r\n"},
                    LoadCase{"KeysBeforeTheFirstHeaderAreDropped", "k=v\n[s]\n", "[s]\r\n"},
                    LoadCase{"NamesMatchWhateverTheirCaseAndKeepTheFirstSpelling",
                             "[Audio]\nVolume=1\n[audio]\nvolume=2\n", "[Audio]\r\nVolume=2\r\n"},
                    LoadCase{"CrLfAndLfEndLinesAlikeALoneCrStays", "[s]\r\na=1\r\nb=2\nc=x\ry\n",
                             "[s]\r\na=1\r\nb=2\r\nc=x\ry\r\n"},
                    LoadCase{"AByteOrderMarkHidesTheFirstHeader", "\xEF\xBB\xBF[s]\na=1\n[t]\nb=2\n", "[t]\r\nb=2\r\n"},
                    LoadCase{"SavingSortsCaseInsensitivelyUnderscoreBetweenDigitsAndLetters",
                             "[b]\nB=1\na=2\n_=3\n1=4\n[A]\n", "[A]\r\n[b]\r\n1=4\r\n_=3\r\na=2\r\nB=1\r\n"},
                    LoadCase{"BlanksAfterTheClosingBracketStayOutOfTheName", "[Audio] \t\nv=1\n", "[Audio]\r\nv=1\r\n"},
                    LoadCase{"TheLastLineNeedsNoLineEnd", "[s]\na=1", "[s]\r\na=1\r\n"},
                    LoadCase{"LeadingBlanksAreIgnored", "  [s]\n\t k=v\n", "[s]\r\nk=v\r\n"},
                    LoadCase{"AnUnclosedHeaderIsSkipped", "[s\nk=v\n", ""},
                    LoadCase{"TheLoneBracketIsNoHeader", "[\nk=v\n", ""},
                    LoadCase{"EmptyTextGivesAnEmptyDocument", "", ""}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(IniFile, TheTwoSettingsOfTheExampleSaveAsItsFortySixBytes)
{
    Document document;
    // System is set first, yet Audio is saved first, because saving sorts the sections.
    document.ini.setValue("System", "isFullScreen", "0");
    document.ini.setValue("Audio", "volume", "80");
    const std::string expected = "[Audio]\r\nvolume=80\r\n[System]\r\nisFullScreen=0\r\n";
    EXPECT_EQ(document.saved(), expected);
    // With line ends the four lines take 9, 11, 10 and 16 bytes.
    EXPECT_EQ(expected.size(), 46u);
}

TEST(IniFile, GetValueOfAMissingSectionOrKeyGivesTheDefaultAndCreatesNothing)
{
    Document document;
    document.ini.setValue("Audio", "volume", "80");
    EXPECT_EQ(document.ini.getValue("Input", "VC1_LEFT_0", "0"), "0");
    EXPECT_EQ(document.ini.getValue("Audio", "missing", "x"), "x");
    // Lookups trim blanks and ignore case too, so this finds volume in Audio instead of giving the
    // default.
    EXPECT_EQ(document.ini.getValue(" audio ", "VOLUME", "x"), "80");
    EXPECT_EQ(document.saved(), "[Audio]\r\nvolume=80\r\n");
}

TEST(IniFile, ValuesWithLineBreaksAreSavedUnchangedAndSplitWhenReadBack)
{
    Document document;
    // The value is written as it is, so its second half becomes a line of its own, which reads
    // back as the key b.
    document.ini.setValue("s", "k", "a\r\nb=c");
    EXPECT_EQ(document.saved(), "[s]\r\nk=a\r\nb=c\r\n");
    Document reread;
    reread.read(document.saved());
    EXPECT_EQ(reread.ini.getValue("s", "k", "?"), "a");
    EXPECT_EQ(reread.ini.getValue("s", "b", "?"), "c");
}

TEST(IniFile, LoadingWithoutMergeReplacesAndWithMergeAdds)
{
    Document document;
    document.read("[a]\nx=1\n");
    document.read("[b]\ny=2\n", true);
    EXPECT_EQ(document.saved(), "[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
    document.read("[c]\nz=3\n");
    EXPECT_EQ(document.saved(), "[c]\r\nz=3\r\n");
}

TEST(IniFile, EachMergingLoadStartsWithoutACurrentSection)
{
    Document document;
    document.read("[a]\nx=1\n");
    // Section a is still in the document, but the new load has not met a header yet, so y=2 has
    // nowhere to go.
    document.read("y=2\n", true);
    EXPECT_EQ(document.saved(), "[a]\r\nx=1\r\n");
}

TEST(IniFile, StreamOperatorsAndTheMergeAdaptorLoadAndSave)
{
    Document document;
    std::istringstream first("[a]\nx=1\n");
    first >> document.ini;
    std::istringstream second("[b]\ny=2\n");
    // The adaptor asks for a merge through the stream operator; with a replacing load [a] would be
    // gone from the output.
    second >> CIniFileA::CIniMergeA{&document.ini};
    std::ostringstream out;
    out << document.ini;
    EXPECT_EQ(out.str(), "[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
}

TEST(IniFile, RenamingRefusesANameInUseAndReordersOtherwise)
{
    Document document;
    document.read("[a]\nx=1\ny=2\n[b]\n");
    auto* a = document.ini.findSection("a");
    ASSERT_NE(a, nullptr);
    // Trimmed and folded, the new name is b, which the other section has.
    EXPECT_FALSE(a->rename(" B "));
    // A section's own name counts as in use, so a change of letter case alone is refused.
    EXPECT_FALSE(a->rename("A"));
    EXPECT_TRUE(a->rename(" c "));
    // The section is found under its new name as the same object, so the pointer taken before the
    // rename still holds.
    EXPECT_EQ(document.ini.findSection("C"), a);
    EXPECT_FALSE(document.ini.renameKey("c", "x", "Y"));
    // As z, the key now sorts after y, just as the section c sorts after b.
    EXPECT_TRUE(document.ini.renameKey("c", "x", "z"));
    EXPECT_FALSE(document.ini.renameKey("missing", "y", "w"));
    EXPECT_EQ(document.saved(), "[b]\r\n[c]\r\ny=2\r\nz=1\r\n");
}

TEST(IniFile, RemovingSectionsAndKeysByNameOrObject)
{
    Document document;
    document.read("[a]\nx=1\ny=2\n[b]\nz=3\n[c]\n");
    auto* a = document.ini.findSection("A");
    a->removeKey(" X ");
    // The lookup finds no key, and passing its result on removes nothing.
    a->removeKey(a->findKey("missing"));
    a->removeKey("missing");
    document.ini.removeSection(document.ini.findSection("b"));
    document.ini.removeSection("nothing");
    EXPECT_EQ(document.saved(), "[a]\r\ny=2\r\n[c]\r\n");
    // The pointer to a is still good after another section has been removed.
    EXPECT_EQ(a->getValue("y"), "2");
    EXPECT_EQ(a->getValue("x"), "");
    document.ini.removeAllSections();
    EXPECT_EQ(document.saved(), "");
}

TEST(IniFile, AddingReturnsTheExistingSectionOrKey)
{
    Document document;
    auto* section = document.ini.addSection("Audio");
    EXPECT_EQ(document.ini.addSection("\taudio "), section);
    auto* key = section->addKey("volume");
    EXPECT_EQ(section->addKey("VOLUME"), key);
    EXPECT_EQ(key->getValue(), "");
    // The second call's spelling does not replace the first.
    EXPECT_EQ(key->getName(), "volume");
    EXPECT_EQ(section->getKeys().size(), 1u);
    EXPECT_EQ(document.ini.getSections().size(), 1u);
}

TEST(IniFile, NamesCompareAsBytesWithOnlyAsciiLettersFolded)
{
    Document document;
    // 0x82 0x41 is a double-byte character whose second byte is folded like any 'A'.
    document.ini.setValue("s", "\x82\x41", "1");
    document.ini.setValue("s", "\x82\x61", "2");
    // These bytes are one letter in two cases in Latin-1, but they are not ASCII, so they stay two
    // keys, sorted by byte value with 0xC9 before 0xE9.
    document.ini.setValue("s", "\xE9", "3");
    document.ini.setValue("s", "\xC9", "4");
    EXPECT_EQ(document.saved(), "[s]\r\n\x82\x41=2\r\n\xC9=4\r\n\xE9=3\r\n");
}

}
