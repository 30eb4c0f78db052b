/*
 * Covers the path of the data tables from archive to screen: unpacking, splitting into rows,
 * choosing a language, and drawing. The first tests feed made-up archives and rows through the
 * same resources that the game loads, to see how bad input ends. The last ones load the packaged
 * tables and check the translations themselves, with their placeholders, glyphs and Thai line
 * breaks. The language is shared state outside the fixture, so its order of changes matters within
 * a test.
 */
#include <memory>
#include <regex>
#include <set>

#include <thai/thwbrk.h>

#include "core/core_data_test.h"
#include "core/debug.h"
#include "core/security_player_prefs.h"
#include "core/table_data_manager.h"
#include "core/text_localization.h"
#include "platform/text/fonts.h"
#include "platform/text/shaper.h"
#include "platform/text/unicode.h"
#include "platform/widgets/widgets.h"

namespace marzipan {
namespace {

using testing::ElementsAre;

// Collects the matches without their order but with repeats, so two texts may place the same marks
// differently but must have equally many of each.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

std::string Utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        // The cast is needed because a braced list of char does not accept a wider value by
        // itself.
        const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
        if (c < 0x80) {
            bytes += byte(c);
        } else if (c < 0x800) {
            bytes += {byte(0xc0 | c >> 6), byte(0x80 | (c & 0x3f))};
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits. The Thai letter U+0E25 becomes E0 B8 A5.
            bytes += {byte(0xe0 | c >> 12), byte(0x80 | (c >> 6 & 0x3f)), byte(0x80 | (c & 0x3f))};
        } else {
            bytes += {byte(0xf0 | c >> 18), byte(0x80 | (c >> 12 & 0x3f)), byte(0x80 | (c >> 6 & 0x3f)),
                      byte(0x80 | (c & 0x3f))};
        }
    }
    return bytes;
}

class TablesTest : public CoreDataTest {
protected:
    /// A row of the text table with a Korean, an English and an Arabic text.
    static std::string TextRow(int id, const char* korean, const char* english, const char* arabic) {
        // The empty columns put Arabic at index 6 of the texts, counting Korean as 0 and English
        // as 1. The trailing bars fill the row up to its last language, as a row with too few
        // columns is refused.
        return fmt::format("{}|{}|{}|||||{}{}\n", id, korean, english, arabic, std::string(15, '|'));
    }

    void LoadTexts(const std::string& text) {
        Resources::Override("Table/Text.zip", Zipped(text));
        tables.Load_LocalizingTable();
    }

    TableDataManager& tables = *TableDataManager::Instance;
};

TEST_F(TablesTest, ArchivesPassBothWaysBetweenUsAndTheZipPrograms) {
    const ScratchFolder folder;
    const std::string code = "7000e400730073000", password = "päss";  // the odd digit is ignored
    // The byte order mark stays in the archive, as the unzip program shows, and is dropped only by
    // UnZipText.
    folder.Write("a.txt", "\xEF\xBB\xBFsweet");
    ASSERT_TRUE(ZipManager::Zip(folder / "a.txt", folder / "ours.zip", password));
    EXPECT_EQ(folder.Run("unzip -p -P päss ours.zip a.txt").printed, "\xEF\xBB\xBFsweet");
    EXPECT_FALSE(folder.Run("unzip -p -P other ours.zip").succeeded);
    EXPECT_FALSE(ZipManager::Zip(folder / "absent.txt", folder / "none.zip", password));

    // An archive from the other side. The wrong passwords tried on it include about 1000 / 256, or
    // four, that pass the one-byte check and must be stopped by a later one.
    ASSERT_TRUE(folder.Run("zip -P päss theirs.zip a.txt").succeeded);
    const std::string theirs = *ReadFile(folder / "theirs.zip");
    EXPECT_EQ(ZipManager::UnZipText(theirs, code), "sweet");
    // Enough wrong passwords that some get past the archive's one-byte check.
    for (int i = 0; i < 1000; ++i) EXPECT_THROW(Zip::ReadFirstEntry(theirs, std::to_string(i)), Zip::Error);
}

TEST_F(TablesTest, AnEntryPackedInAnUnknownWayIsRefused) {
    std::string archive = Zip::Pack("a.txt", "sweet", "");
    // Flags that ask for strong encryption, and an unknown method, in the entry's header and again in the directory.
    constexpr std::size_t kLocalFlags = 6, kDirectoryFlags = 8;
    // These four bytes begin the entry's record in the directory at the end of the archive.
    const std::size_t directory = archive.find("PK\x01\x02");
    ASSERT_NE(directory, std::string::npos);
    // In both places the two bytes of the method follow the two of the flags, so four bytes
    // overwrite them together.
    for (const std::size_t at : {kLocalFlags, directory + kDirectoryFlags}) archive.replace(at, 4, "\xff\xff\xff\xff");
    EXPECT_THROW(Zip::ReadFirstEntry(archive, ""), Zip::Error);
}

TEST_F(TablesTest, ATableEndsAtItsFirstEmptyOrBadRow) {
    // Blanks, a plus sign, an extra column and a carriage return are accepted. An empty row, a
    // missing column, a letter or a number too big for an int ends the table, and a good row after
    // it is not read.
    const std::pair<const char*, std::size_t> cases[] = {
        {"0|1|2\n 1 |+1|-2|extra\r\n", 2}, {"0|1|2\n\n1|1|2", 1},         {"0|1|2\n1|1\n2|1|2", 1},
        {"0|1|2\n1|x|2\n2|1|2", 1},        {"0|1|99999999999\n1|1|2", 0}, {"", 0},
    };
    for (const auto& [text, rows] : cases) {
        // Keeps rows from the case before out of the count.
        tables.m_DailyReward.clear();
        Resources::Override("Table/03_daily_reward.zip", Zipped(text));
        tables.Load_DailyReward();
        EXPECT_EQ(tables.m_DailyReward.size(), rows) << text;
    }
}

TEST_F(TablesTest, ADamagedArchiveGivesAllOfItsTextsOrNone) {
    for (const std::string& archive : DamagedCopies(Zipped(TextRow(1, "", "One", "")), 200)) {
        Resources::Override("Table/Text.zip", archive);
        tables.Load_LocalizingTable();
        // Either the whole text or the notice for a text that was not loaded, but never a garbled
        // one.
        EXPECT_THAT(tables.GetLocalizeText(1), testing::AnyOf("One", "NULL Not Load"));
    }
}

TEST_F(TablesTest, TextsFollowTheLanguageAndAnUnknownOneReadsEnglish) {
    // Errors reach the captured log only while this is on.
    Util::Debug::bLogError = true;
    // Id 1 comes twice, and the first row wins. The row for id 2 ends after three fields, the
    // count that the log reports, and so has no usable text.
    LoadTexts(TextRow(1, "하나", "One", "واحد") + TextRow(1, "", "Again", "") + "2|둘|Two\n");
    EXPECT_EQ(tables.GetLocalizeText(2), "NULL Data");
    Util::Debug::bLogError = false;
    EXPECT_THAT(log.lines, ElementsAre("Error : 2Cnt : 3  Load_LocalizingTable: the column is missing", "2|둘|Two",
                                       "2 : Localizing Data NULL"));

    // The second code is not known in capitals, so the choice of Arabic stays as it was.
    for (const char* code : {"ar", "EN"}) {
        tables.LocalTextSetting(code);
        EXPECT_EQ(tables.GetLocalizeText(1), "واحد");
        EXPECT_TRUE(IsRightToLeft());
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 6);
    }
    // Values outside the enumeration must not be used as a column index, and read as English.
    for (const Language language : {Language::EN, Language(99), Language(-1)}) {
        tables.SetCurrentLanguage(language);
        EXPECT_EQ(tables.GetLocalizeText(1), "One");
        EXPECT_FALSE(IsRightToLeft());
    }
}

TEST_F(TablesTest, ALabelChangesItsTextAndFontWithTheLanguage) {
    LoadTexts(TextRow(1, "하나", "One", ""));
    SceneObject& object = Scene::Current().Root().AddChild("label");
    auto& label = object.Add<UILabel>();
    object.Add<FontManager>();
    object.Add<TextLocalization>(Text(1));
    // Setting the language alone does not touch the labels. They learn of it by the event raised
    // afterwards.
    const auto choose = [&](const char* code) {
        tables.LocalTextSetting(code);
        TextLocalization::ChangeCall.Raise();
    };

    choose("ko");
    EXPECT_EQ(label.GetText(), "하나");
    EXPECT_EQ(label.Style().font, Font::RoundedHangul);
    object.SetActive(false);
    // The change comes while the label is inactive, and it must still show the new text and font
    // once it is active again.
    choose("en");
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "One");
    EXPECT_EQ(label.Style().font, Font::Rounded);
}

TEST_F(TablesTest, EveryNamedTextHasOneRowAndEveryRowAName) {
    tables.Load_LocalizingTable();
    std::multiset<std::string> rows;
    for (const LocalizingT& row : tables.m_LocalizingData) rows.insert(std::to_string(row.index));
    // Every number directly followed by a comma in the header counts as an id. Repeats are kept,
    // so an id used twice on one side only is also a mismatch.
    EXPECT_EQ(rows, Matches(*ReadFile(MARZIPAN_SOURCE_DIR "/src/core/text_ids.h"), std::regex(R"(\d+(?=,))")));
}

TEST_F(TablesTest, EveryTextIsTranslatedKeepsItsPlaceholdersAndCanBeDrawn) {
    tables.Load_LocalizingTable();
    // Without rows the loop below would check nothing and pass.
    ASSERT_FALSE(tables.m_LocalizingData.empty());
    // Finds marks in braces, tags in square brackets, and any brace left without its partner.
    const std::regex placeholderOrTag(R"(\{[^}]*\}|\[[^\]]*\]|[{}])");
    for (const LocalizingT& row : tables.m_LocalizingData) {
        const std::string& english = row.texts[static_cast<int>(Language::EN)];
        for (std::size_t column = 0; column < kLanguageCodes.size(); ++column) {
            SCOPED_TRACE(fmt::format("text {} in {}", row.index, kLanguageCodes[column]));
            const std::string& text = row.texts[column];
            SetTextLanguage(kLanguageCodes[column]);
            EXPECT_NE(text, "");
            EXPECT_TRUE(CanDrawText(text));
            EXPECT_EQ(Matches(text, placeholderOrTag), Matches(english, placeholderOrTag));
            // The game appends to a text that ends in a blank.
            EXPECT_EQ(text.ends_with(' '), english.ends_with(' '));
        }
    }
}

// Thai is written without spaces between its words. A line of it may break only where the dictionary sees one word end
// and the next begin, and not inside the words that the dictionary knows only as their parts: "striped" is "pattern"
// and "way", "match" is "take" and "pair".
TEST_F(TablesTest, ThaiLinesBreakOnlyBetweenWords) {
    constexpr std::u32string_view kWholeWords[] = {U"ลายทาง", U"จับคู่", U"ขนมปัง", U"ตาเดิน", U"ประตูมิติ"};
    // The null path asks libthai for its default dictionary, and the deleter hands it back when
    // the test ends.
    const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
    ASSERT_TRUE(dictionary);
    tables.Load_LocalizingTable();
    SetTextLanguage("th");
    int wholeWords = 0;
    for (const LocalizingT& row : tables.m_LocalizingData) {
        const std::u32string text = DecodeUtf8(row.texts[static_cast<int>(Language::TH)]);
        // Takes one paragraph a round. Without a further line feed the length is cut to the rest
        // of the text, and the step of size plus one ends the loop: "ab" and "c" start at 0 and 3,
        // and then 5 is past the size of 4.
        for (std::size_t begin = 0; begin <= text.size();) {
            const std::u32string paragraph = text.substr(begin, text.find('\n', begin) - begin);
            begin += paragraph.size() + 1;
            const std::vector<bool> breaks = FindLineBreaks(paragraph);
            const std::wstring wide(paragraph.begin(), paragraph.end());
            std::vector<int> starts(wide.size());
            // Room for one position per character is reserved first and then cut to the number of
            // breaks found.
            starts.resize(th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), starts.data(), starts.size()));
            const auto shown = [&paragraph](std::size_t at) {
                std::u32string marked = paragraph;
                return Utf8(marked.insert(at + 1, U"|"));
            };
            for (std::size_t at = 0; at + 1 < paragraph.size(); ++at) {
                // A break at an index lies after that character, while the dictionary names the
                // first character of the next word, hence the 1 added below. Pairs that are not
                // Thai on both sides are left alone.
                if (!breaks[at] || !IsThai(paragraph[at]) || !IsThai(paragraph[at + 1])) continue;
                EXPECT_TRUE(std::ranges::count(starts, static_cast<int>(at + 1)) > 0)
                    << "text " << row.index << " breaks inside a word: " << shown(at);
            }
            for (const std::u32string_view word : kWholeWords) {
                for (std::size_t at = paragraph.find(word); at != paragraph.npos; at = paragraph.find(word, at + 1)) {
                    ++wholeWords;
                    // Stops before the word's last character, since a break after the whole word
                    // is allowed.
                    for (std::size_t inside = at; inside + 1 < at + word.size(); ++inside)
                        EXPECT_FALSE(breaks[inside]) << "text " << row.index << " breaks a word: " << shown(inside);
                }
            }
        }
    }
    // Gives the text code back in English for the tests that follow.
    SetTextLanguage("en");
    // Fails if none of the listed words occurs in the table any more, as the loop over them would
    // then prove nothing.
    EXPECT_GT(wholeWords, 0);
}

TEST_F(TablesTest, ThePackagedRowsStandWhereTheirReadersLookForThem) {
    tables.Load_Shop();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    std::vector<int> products;
    products.reserve(tables.m_ShopList.size());
    for (const ShopList& row : tables.m_ShopList) products.push_back(row.productkind);
    // The products are found by their row, so 100 and 200 have to keep their places among the
    // others.
    EXPECT_THAT(products, ElementsAre(0, 1, 2, 3, 4, 5, 6, 100, 7, 8, 9, 200));
    EXPECT_EQ(tables.m_buyprice.size(), 7u);
    // Steps must be grouped by type and, within a type, must not fall in value.
    EXPECT_TRUE(
        std::ranges::is_sorted(tables.m_achivement, {}, [](auto& step) { return std::pair(step.type, step.value); }));
}

}  // namespace
}  // namespace marzipan
