/*
 * Runs the pack tool on small source folders and checks what it writes: sprite pages with their
 * index, archives and sound clips. Each test writes its sources first, then packs, then reads the
 * results back from the out folder, with CornerOf for pixels and Measure for sound. A test that
 * changes a source has to pack again before it looks.
 */
#include <memory>
#include <sstream>

#include <stb/stb_image.h>

#include "support/scratch.h"

namespace marzipan {
namespace {

using testing::HasSubstr;

class PackTest : public testing::Test {
protected:
    PackTest() { folder.Write("data/settings.json", R"({"zipCode": "6100"})"); }

    // The three folders are relative to the scratch folder. The cache stays there between calls,
    // so a second pack in the same test can build on the first.
    ScratchFolder::Outcome Pack() const { return folder.Run("'" MARZIPAN_PACK "' data out --cache cache --jobs 2"); }

    // ASSERT_TRUE leaves only this function, so the calling test goes on after a failed pack,
    // whose output has then been reported.
    void MustPack() const {
        const auto outcome = Pack();
        ASSERT_TRUE(outcome.succeeded) << outcome.printed;
    }

    // The name includes the folder below art, as in "ui/tile.svg", and that folder names the
    // sprite's pages unless data-atlas says otherwise.
    void Draw(const std::string& name, std::string_view attributes, std::string_view shapes) const {
        folder.Write("data/art/" + name,
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, shapes));
    }

    /// The pixel at a sprite's top left corner, moved by `offset` both ways, as "rrggbbaa".
    std::string CornerOf(const std::string& sprite, int offset = 0) const {
        const std::string index = ReadFile(folder / "out/Art/sprites.txt").value();
        // Finds the first place where the name is followed by a space, so a sprite whose name ends
        // in the one sought must not come earlier in the index. An absent name makes substr throw.
        std::istringstream line(index.substr(index.find(sprite + " ")));
        std::string name, page;
        int x = 0, y = 0;
        line >> name >> page >> x >> y;
        int width = 0, height = 0, channels = 0;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> image(
            stbi_load((folder / ("out/Art/" + page)).c_str(), &width, &height, &channels, 4), stbi_image_free);
        // The 4 passed to stbi_load forces four bytes per pixel, whatever the file holds. On a
        // page 256 wide, a sprite at 10, 20 with offset -2 is read at (18 * 256 + 8) * 4 = 18464.
        // A negative offset needs that much room above and to the left.
        const stbi_uc* pixel = image.get() + ((y + offset) * width + x + offset) * 4;
        return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2], pixel[3]);
    }

    /// A figure from the statistics of a packed clip.
    double Measure(const std::string& clip, const std::string& effects, const std::string& figure) const {
        const auto report = folder.Run(fmt::format("sox out/Sound/{}.ogg -n {} stats", clip, effects)).printed;
        // stod skips the spaces after the figure's name and stops behind the first number, which
        // for several channels is the overall one.
        return std::stod(report.substr(report.find(figure) + figure.size()));
    }

    ScratchFolder folder;
};

TEST_F(PackTest, SpritesAreRecolouredPremultipliedAndPadded) {
    folder.Write("data/art/palettes/red.css", "rect { fill: #ff0000 }");
    folder.Write("data/art/palettes/blue.css", "rect { fill: #0000ff; opacity: 0.2 }");
    Draw("ui/tile.svg", R"(width="10" height="8" data-border="1 2 3 4" data-variants="red blue")",
         R"(<rect width="10" height="8"/>)");
    MustPack();
    // The 10 by 8 drawing takes up 20 by 16 pixels, twice its size each way, and its border
    // follows in the order given. Its position on the page is left open.
    EXPECT_THAT(ReadFile(folder / "out/Art/sprites.txt").value(),
                testing::ContainsRegex("tile_blue ui_0.png [0-9]+ [0-9]+ 20 16 10 8 1 2 3 4\n"));
    EXPECT_EQ(CornerOf("tile_red"), "ff0000ff");
    // Opacity 0.2 is 51 of 255, or 33 in hexadecimal. Blue is multiplied by it too, so it reads 33
    // and not ff.
    EXPECT_EQ(CornerOf("tile_blue"), "00003333");
    // Two pixels outside the corner the colour is the same, so smoothing at the edge blends in
    // nothing foreign.
    EXPECT_EQ(CornerOf("tile_blue", -2), "00003333");
}

TEST_F(PackTest, ADrawingGoesOnThePagesOfTheAtlasItNames) {
    // The shape has no size, which is an error for a drawing of its own, so files in parts must
    // serve only as sources for others.
    Draw("map/parts/shape.svg", "", R"(<rect id="r" width="4" height="4" fill="#00ff00"/>)");
    Draw("map/stall.svg", R"(width="4" height="4" data-atlas="stage")", R"(<use href="parts/shape.svg#r"/>)");
    Draw("map/tree.svg", R"(width="4" height="4")", "");
    MustPack();
    const std::string index = ReadFile(folder / "out/Art/sprites.txt").value();
    EXPECT_THAT(index, HasSubstr("stall stage_0.png "));
    EXPECT_THAT(index, HasSubstr("tree map_0.png "));
    EXPECT_EQ(CornerOf("stall"), "00ff00ff");
}

TEST_F(PackTest, RedoesWhatChangedAndRemovesWhatIsGone) {
    Draw("ui/parts/shape.svg", "", R"(<rect id="r" width="9" height="9" fill="#00ff00"/>)");
    Draw("ui/tile.svg", R"(width="4" height="4")", R"(<use href="parts/shape.svg#r"/>)");
    folder.Write("data/tables/02_gpgs.txt", "0|10\n");
    const std::string spare = folder.Write("data/tables/03_daily_reward.txt", "0|0|10\n");
    MustPack();
    EXPECT_EQ(folder.Run("unzip -p -P a out/Table/02_gpgs.zip").printed, "0|10\n");
    const auto packedAt = std::filesystem::last_write_time(folder / "out/Table/02_gpgs.zip");

    // Only the shared part changes and tile.svg stays as it was, so the tool has to follow the
    // reference to know that the tile is out of date.
    Draw("ui/parts/shape.svg", "", R"(<rect id="r" width="9" height="9" fill="#ffffff"/>)");
    std::filesystem::remove(spare);
    MustPack();
    EXPECT_EQ(CornerOf("tile"), "ffffffff");
    EXPECT_FALSE(std::filesystem::exists(folder / "out/Table/03_daily_reward.zip"));
    // An unchanged time shows that the second pack left this archive alone.
    EXPECT_EQ(std::filesystem::last_write_time(folder / "out/Table/02_gpgs.zip"), packedAt);
}

TEST_F(PackTest, MusicIsCutToItsBarsAndEffectsAreLevelled) {
    // Two bars of two seconds that end in a rest, and two that end in a note, which must ring on over the start.
    const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\n";
    folder.Write("data/sound/music/rest.abc", head + "CEGc|GEz2|\n");
    folder.Write("data/sound/music/ring.abc", head + "z2Gc|GECc|\n");
    folder.Write("data/sound/effects/beep.sox", "# gain -6\nsynth 0.2 sine 500 vol 0.1\nsynth 0.5 sine 700 vol 0.1\n");
    MustPack();
    // At 120 beats a minute a quarter note takes half a second, so two bars of four last exactly 4
    // seconds. Any excess would be heard as a gap when the music loops.
    EXPECT_EQ(Measure("rest", "", "Length s"), 4);
    EXPECT_EQ(Measure("ring", "", "Length s"), 4);
    // The tune opens with a rest, so sound in its first tenth of a second can only be the last
    // note ringing on.
    EXPECT_GT(Measure("ring", "trim 0 0.1", "RMS lev dB"), -35);
    // The tones of 0.2 and 0.5 seconds sound together; one after the other they would take 0.7.
    EXPECT_NEAR(Measure("beep", "", "Length s"), 0.5, 0.01);
    // Two tones at 0.1 add up to 0.2 at most, about -14 dB, so a peak near -10 comes from the
    // levelling.
    EXPECT_NEAR(Measure("beep", "", "Pk lev dB"), -10, 1);
}

TEST_F(PackTest, EveryBrokenSourceIsNamed) {
    const std::pair<const char*, const char*> sources[] = {
        {"art/ui/torn.svg", R"(<svg width="4" height="4"><g></svg>)"},
        {"art/ui/sizeless.svg", "<svg/>"},
        {"art/ui/orphan.svg", R"(<svg width="4" height="4"><use href="parts/absent.svg#a"/></svg>)"},
        {"art/ui/astray.svg", R"(<svg width="4" height="4" data-atlas="../ui"/>)"},
        {"sound/music/keyless.abc", "X:1\nCEG|\n"},
        {"sound/effects/typo.sox", "synht 1 sine 440"},
        {"sound/effects/mute.sox", "synth 1 sine 440 vol 0"},
        {"tables/02_gpgs.txt", "0|10\n0|ten\n"},
        {"tables/03_daily_reward.txt", "0|0|10\n\n1|0|20\n"},
        {"Assets/Data/Stage/A/1.txt", "{}"},
    };
    // All the broken files go into a single pack, so the tool must carry on after its first error
    // to name the rest.
    for (const auto& [name, content] : sources) folder.Write(std::string("data/") + name, content);
    const auto outcome = Pack();
    EXPECT_FALSE(outcome.succeeded);
    for (const auto& [name, content] : sources) EXPECT_THAT(outcome.printed, HasSubstr(std::string(name) + ": error"));
}

}  // namespace
}  // namespace marzipan
