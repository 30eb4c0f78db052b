#include <gmock/gmock.h>

#include "platform/text/markup.h"
#include "platform/text/shaper.h"
#include "platform/text/text_block.h"

namespace marzipan {
namespace {

TextBlock Block(std::string_view text, const TextStyle& style = {}) {
    TextBlock block;
    block.style = style;
    block.SetText(text);
    return block;
}

TEST(MarkupTest, TagsGoAndAnythingElseStays) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {{"[A0A0A0]7[-]/15", U"7/15"},
                                                                      {"x[s]1[/s]", U"x1"},
                                                                      {"[-][/url]a", U"a"},
                                                                      {"[b] [12345g] []", U"[b] [12345g] []"},
                                                                      {"[[s]a[", U"[a["},
                                                                      {"[url=x", U"[url=x"},
                                                                      {"a\xff\xe3\x81z", U"a\ufffd\ufffdz"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(ParseMarkup(text).characters, shown) << text;
}

// Texts from the services reach labels, so whatever is not a character for interchange is replaced before it is
// shaped or broken into lines.
TEST(MarkupTest, OnlyCharactersForInterchangeGetThrough) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\xac", U"\u00e9\u20ac\U0001f36c"},  // two, three and four bytes
        {"\xef\xbf\xbf|\xef\xbf\xbe|\xf4\x8f\xbf\xbf|\xef\xb7\x90", U"\ufffd|\ufffd|\ufffd|\ufffd"},  // noncharacters
        {"\xed\xa0\x80|\xed\xbf\xbf", U"\ufffd|\ufffd"},                                              // surrogates
        {"\xc0\xaf|\xe0\x80\xaf|\xf0\x80\x80\xaf", U"\ufffd|\ufffd|\ufffd"},  // overlong slashes
        {"\xf4\x90\x80\x80|\xf8\x88", U"\ufffd|\ufffd\ufffd"},                // past the last, no lead
        {"\xef\xbf\xbdx", U"\ufffdx"},  // the replacement character itself is a character
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ParseMarkup(text).characters, shown) << text;
}

TEST(TextTest, BrokenTextIsLaidOutWithoutStoppingTheGame) {
    const std::string text("\x80\xe5\xe5\x97\xb5\xb5\x97\xef\xbf\xbf\xef\xff\xff\x08\xff\xe0\xff", 17);
    EXPECT_GT(Block(text, {.size = 40, .box = {300, 120}}).Layout().lineCount, 0);
}

TEST(MarkupTest, ColoursNestAndEndWithTheirLink) {
    const MarkedText text = ParseMarkup("a[ff0000]b[00ff00]c[-]d[url=x][0000ff]e[ffffff][/url]f[-]g");
    const std::optional<Color> none, red = Color::Rgb(0xff0000), green = Color::Rgb(0x00ff00),
                                     blue = Color::Rgb(0x0000ff);
    std::vector<std::optional<Color>> colors;
    colors.reserve(text.marks.size());
    for (const MarkedText::Marks& marks : text.marks) colors.push_back(marks.color);
    EXPECT_EQ(colors, (std::vector{none, red, green, red, blue, red, none}));
}

TEST(TextTest, FindsTheLinkUnderAPoint) {
    const TextBlock block = Block("[url=https://a.example/?q=1]one two[/url]\nplain\n[url=b]three[/url]");
    EXPECT_EQ(block.LinkAt({0, 37}), "https://a.example/?q=1");
    EXPECT_EQ(block.LinkAt({0, 0}), "");
    EXPECT_EQ(block.LinkAt({0, -37}), "b");
    EXPECT_EQ(block.LinkAt({200, -37}), "");
}

TEST(TextTest, EveryScriptWrapsAndShrinksIntoItsBox) {
    for (const char* text : {"Swap two neighbouring sweets to make a line", "เก็บลูกกวาดให้ครบเพื่อผ่านด่านนี้ได้เลยนะ",
                             "同じ色のキャンディを3つ並べると消えます。", "بدّل قطعتين متجاورتين لتكوين صف من ثلاث قطع",
                             "सभी कैंडी इकट्ठा करें और अगला स्तर पूरा करें", "같은 색 사탕을 세 개 나란히 맞춰 보세요"}) {
        EXPECT_TRUE(CanDrawText(text)) << text;
        const TextLayout layout = Block(text, {.size = 40, .box = {220, 70}}).Layout();
        EXPECT_TRUE(Covers(Rect::Around({0, 0}, {221, 70}), layout.bounds)) << text;
        EXPECT_GE(layout.lineCount, 2) << text;
        EXPECT_GT(layout.size, 17) << text;
    }
    EXPECT_FALSE(CanDrawText("\U0010fffd"));
}

/// The median height of the characters' ink, each set alone in the style.
float TypicalHeight(std::string_view characters, const TextStyle& style) {
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    std::vector<float> heights;
    for (std::size_t start = 0, end = 0; start < characters.size(); start = end) {
        for (end = start + 1; end < characters.size() && continues(characters[end]);) ++end;
        heights.push_back(Block(characters.substr(start, end - start), style).Layout().lineInks.at(0).Size().y);
    }
    std::ranges::nth_element(heights, heights.begin() + heights.size() / 2);
    return heights[heights.size() / 2];
}

// Each script comes from a typeface of its own, and a reader compares them by their letters: capitals and digits in
// the alphabets, whole syllables and characters in Korean, Japanese and Chinese. Korean labels take their Latin
// letters and digits from the Korean typeface too. The first row of each kind is what the others are held to.
TEST(TextTest, EveryScriptStandsAsTallInTheSameStyle) {
    // A twentieth: less than the typefaces' own step from kana to kanji (8%), well below a visible size step.
    constexpr float kTolerance = 0.05f;
    struct Case {
        std::string_view characters;
        Font font;
        std::string_view language;
        bool square;  ///< Characters that fill the em, as against capitals.
    };
    const Case cases[] = {
        {"HAMBURGEKLT", Font::Rounded, "en", false},         {"ПРИВЕТДЖЛК", Font::Rounded, "ru", false},
        {"HAMBURGEKLT", Font::RoundedHangul, "ko", false},   {"0123456789", Font::RoundedHangul, "ko", false},
        {"0123456789", Font::Rounded, "en", false},          {"同色糖果消除並", Font::Rounded, "ja", true},
        {"同色糖果消除並", Font::Rounded, "zh_cn", true},    {"같은색사탕을세개맞춰", Font::RoundedHangul, "ko", true},
        {"같은색사탕을세개맞춰", Font::Rounded, "ko", true},
    };
    const TextStyle style{.size = 100};
    std::optional<float> capitals, square;
    for (const Case& row : cases) {
        SetTextLanguage(row.language);
        const float height = TypicalHeight(row.characters, {.font = row.font, .size = style.size});
        std::optional<float>& reference = row.square ? square : capitals;
        if (!reference) reference = height;
        EXPECT_NEAR(height, *reference, kTolerance * *reference) << row.characters << " in " << row.language;
    }
    SetTextLanguage("en");
}

/// The text with a bar after each character that a line may break after.
std::u32string MarkLineBreaks(std::u32string_view text) {
    const std::vector<bool> breaks = FindLineBreaks(text);
    std::u32string marked;
    for (std::size_t i = 0; i < text.size(); ++i) marked += std::u32string(1, text[i]) + (breaks[i] ? U"|" : U"");
    return marked;
}

TEST(TextTest, JapaneseBreaksBetweenPhrases) {
    EXPECT_EQ(MarkLineBreaks(U"おしい！同じキャンディをならべて3つ消そう。"),
              U"おしい！|同じ|キャンディを|ならべて|3つ|消そう。|");
}

TEST(TextTest, ThaiBreaksBetweenWordsAndKeepsThoseThatTheDictionarySplitsWhole) {
    EXPECT_EQ(MarkLineBreaks(U"จับคู่ลูกอมลายทาง ลองดูสิ!"), U"จับคู่|ลูกอม|ลายทาง |ลองดู|สิ!|");
}

TEST(TextTest, ALongWordShrinksWholeOrElseIsCut) {
    EXPECT_EQ(Block("Geschwindigkeit", {.box = {100, 0}}).Layout().lineCount, 1);
    const TextLayout cut = Block("Geschwindigkeit", {.box = {100, 0}, .shrink = false}).Layout();
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_LE(cut.bounds.Size().x, 101);
    EXPECT_EQ(Block("a\n\nb\n", {.box = {0.01f, 0.01f}}).Layout().lineCount, 4);
}

TEST(TextTest, ArabicIsJoinedAndRunsRightToLeftAroundItsNumbers) {
    std::vector<int> order;
    const std::vector<ShapedGlyph> glyphs = ShapeLine(U"سسس 12", Font::Rounded, true);
    order.reserve(glyphs.size());
    for (const ShapedGlyph& glyph : glyphs) order.push_back(glyph.character);
    EXPECT_THAT(order, testing::ElementsAre(4, 5, 3, 2, 1, 0));
    EXPECT_NE(glyphs[3].image, glyphs[4].image);

    EXPECT_FALSE(RunsRightToLeft(U"Marzipan سس"));
    SetRightToLeft(true);
    EXPECT_TRUE(RunsRightToLeft(U"Marzipan سس"));
    EXPECT_FALSE(RunsRightToLeft(U"+15"));
    SetRightToLeft(false);
}

TEST(TextTest, IsShapedAgainOnlyWhenItsShapeCanChange) {
    TextBlock block = Block("直");
    const GlyphImage* japanese = block.Layout().glyphs.at(0).image;
    block.SetText("直");
    block.style.color = kBlack;
    EXPECT_FALSE(block.IsStale());

    SetTextLanguage("zh_cn");
    EXPECT_NE(block.Layout().glyphs.at(0).image, japanese);
    SetTextLanguage("en");
    block.Layout();
    block.style.size = 10;
    EXPECT_EQ(block.Layout().size, 10);
}

}  // namespace
}  // namespace marzipan
