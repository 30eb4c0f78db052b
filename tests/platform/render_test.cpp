/*
 * Draws small scenes and checks single pixels of the result, along with the counts of draw calls,
 * shapes and textures. The fixture sets a screen of 200 by 200 on which one unit is one pixel, so
 * expected positions follow from plain arithmetic. Square puts coloured sprites into the scene, At
 * renders and reads one pixel, and Looks compares it with a colour. Since each At takes a new
 * shot, a test can change the scene between two checks, and the stats belong to the latest shot.
 */
#include "platform/drawing_fixture.h"
#include "platform/render/masks.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/system/log.h"
#include "platform/text/text_mesh.h"
#include "platform/widgets/widgets.h"

namespace marzipan {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Adds up the differences of red, green and blue, which leaves room for rounding in blends. Alpha
// is not compared.
MATCHER_P(Looks, color, "") {
    *result_listener << "is " << arg.r << " " << arg.g << " " << arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.03f;
}

/// On both layers a unit is a pixel, and the origin is the middle of the screen.
class RenderTest : public DrawingTest {
protected:
    RenderTest() {
        Screen::Resize(200, 200);
        // The size is half the height of the view: 100 units up and 100 down fill the 200 pixels.
        for (Layer layer : {Layer::World, Layer::Interface}) Scene::Current().GetCamera(layer).orthographicSize = 100;
    }

    static UISprite& Square(Color color, Vector3 position = Vector3(0), float side = 100,
                            SceneObject& parent = Root()) {
        auto& square = parent.AddChild("Square", position).Add<UISprite>();
        square.sprite = &WhiteSprite();
        square.size = Vector2(side);
        square.color = color;
        return square;
    }

    // Image rows count downwards, so y is turned over: At(0, 20) reads column 100 of row 79. The
    // pixel covers the units from x to x + 1 and from y to y + 1, which is why edges fall between
    // neighbouring numbers.
    Color At(int x, int y) { return Shoot().At(100 + x, 99 - y); }
};

TEST_F(RenderTest, OrderIsLayerThenGroupThenDepthThenNearnessThenTree) {
    UISprite& red = Square(kRed);
    UISprite& green = Square(kGreen);
    EXPECT_THAT(At(0, 0), Looks(kGreen));
    // From here on, each change gives one square the lead by a stronger rule than the one before
    // it, while the weaker ones still favour the other square. A lower z is nearer.
    red.Object().SetLocalZ(-1);
    EXPECT_THAT(At(0, 0), Looks(kRed));
    green.depth = 1;
    EXPECT_THAT(At(0, 0), Looks(kGreen));
    red.Object().Add<DrawGroup>().depth = 1;
    EXPECT_THAT(At(0, 0), Looks(kRed));
    green.Object().SetLayer(Layer::Interface);
    EXPECT_THAT(At(0, 0), Looks(kGreen));
    green.SetEnabled(false);
    EXPECT_THAT(At(0, 0), Looks(kRed));
}

TEST_F(RenderTest, GroupsFadeAndClipAndLightAdds) {
    Square(kBlue);
    SceneObject& panel = Root().AddChild("Panel", Vector2(20, 0));
    auto& group = panel.Add<DrawGroup>();
    group.alpha = 0.5f;
    // The rectangle is in the panel's own units. With the panel at x = 20 it shows x from 20 to 40
    // and y from 0 to 20, so 19 across and 20 up are just outside.
    group.clip = Rect{{0, 0}, {20, 20}};
    UISprite& red = Square(kRed, Vector3(0), 100, panel);
    EXPECT_THAT(At(20, 19), Looks(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(19, 19), Looks(kBlue));
    EXPECT_THAT(At(20, 20), Looks(kBlue));
    red.additive = true;
    // Light leaves the blue at 1 and adds half the red, where the normal blend above halved the
    // blue.
    EXPECT_THAT(At(20, 19), Looks(Color{0.5f, 0, 1}));
}

TEST_F(RenderTest, QuadMasksCutOnlyWhatLiesBehindThemAndSpareTheBackdrop) {
    // At z 5 this lies within the masks' reach, yet it must stay: its depth of -1 makes it the
    // backdrop.
    Square(kBlue, {0, 0, 5}).depth = -1;
    Square(kRed).Object().SetLocalAngle(30);
    // Nearer than the masks at z -1, so it is not cut.
    Square(kGreen, {15, 15, -2}, 10);
    // The masks reach from z -1 to 8.5, so 8.7 is just beyond them. The red in front of it is cut,
    // and so the white shows.
    Square(kWhite, {-15, 15, 8.7f}, 10);
    // The two masks span -20 to 0.5 and 0.5 to 21. They meet in the middle of a pixel, where a
    // seam would let the red through.
    for (float left : {-20.f, 0.5f}) {
        auto& mask = Root().AddChild("Mask").Add<QuadMask>();
        mask.rect = {{left, 0}, {left + 20.5f, 20}};
        mask.z = -1;
        mask.reach = 9.5f;
    }
    for (int x = -20; x <= 20; ++x) EXPECT_THAT(At(x, 5), Looks(kBlue)) << x;
    EXPECT_THAT(At(15, 15), Looks(kGreen));
    EXPECT_THAT(At(-15, 15), Looks(kWhite));
    for (auto [x, y] : {std::pair{-21, 5}, {21, 5}, {0, -1}, {0, 20}}) EXPECT_THAT(At(x, y), Looks(kRed));
}

TEST_F(RenderTest, ARoundedQuadMaskSparesWhatLiesBeyondTheArcsOfItsCorners) {
    Square(kRed);
    auto& mask = Root().AddChild("Mask", Vector2(-30, -20)).Add<QuadMask>();
    mask.rect = {{0, 0}, {60, 40}};
    mask.z = -1;
    mask.radius = 15;
    // The corners of the rectangle and points 2 pixels beyond the arcs; the middles of the sides, points 3 pixels
    // within the arcs, and the middle.
    for (auto [x, y] : {std::pair{-30, -20}, {29, 19}, {-30, 19}, {29, -20}, {-27, 17}, {26, -18}})
        EXPECT_THAT(At(x, y), Looks(kRed)) << x << ", " << y;
    for (auto [x, y] : {std::pair{0, 19}, {-30, 0}, {0, -20}, {29, 0}, {-24, 13}, {23, -14}, {0, 0}})
        EXPECT_THAT(At(x, y), Looks(kBlack)) << x << ", " << y;
}

TEST_F(RenderTest, SpriteMaskLimitsARendererToItsShape) {
    auto& mask = Root().AddChild("Mask", Vector2(20, 0)).Add<SpriteMask>();
    mask.pixelsPerUnit = 1;
    auto& fill = Root().AddChild("Fill").Add<SpriteRenderer>(&WhiteSprite());
    fill.size = Vector2(200);
    fill.mask = &mask;
    // A mask without a sprite hides the whole renderer.
    EXPECT_THAT(At(20, 0), Looks(kBlack));
    mask.sprite = FindSprite("circle");
    // The fill covers the screen, so only the mask decides: the pixel lies 25 from the circle's
    // middle at x = 20, the next about 40 and the last 45.
    EXPECT_THAT(At(45, 0), Looks(kWhite));
    EXPECT_THAT(At(48, 28), Looks(kBlack));
    EXPECT_THAT(At(-25, 0), Looks(kBlack));
}

TEST_F(RenderTest, FillsGrowInTheirDirectionAlsoWhenMirrored) {
    using enum Fill::Direction;
    struct Case {
        Fill fill;
        glm::ivec2 shown, hidden;
    };
    // The square reaches from -50 to 50, so a quarter filled to the right ends at -25: -30 is
    // shown and -20 is not. The round fills start at the top, so three quarters clockwise leave
    // only the upper left empty.
    const Case cases[] = {{{Right, 0.25f}, {-30, 0}, {-20, 0}},        {{Left, 0.25f}, {30, 0}, {20, 0}},
                          {{Up, 0.25f}, {0, -30}, {0, -20}},           {{Down, 0.25f}, {0, 30}, {0, 20}},
                          {{Clockwise, 0.75f}, {-20, -20}, {-20, 20}}, {{Anticlockwise, 0.25f}, {-20, 20}, {20, 20}}};
    UISprite& square = Square(kRed);
    square.type = UISprite::Type::Filled;
    for (int mirror : {1, -1}) {
        // A negative scale turns the picture over, and the fill must turn with it, so the sample
        // points change sides too.
        square.Object().SetLocalScale({mirror, 1, 1});
        for (const auto& [fill, shown, hidden] : cases) {
            square.fill = fill;
            EXPECT_THAT(At(shown.x * mirror, shown.y), Looks(kRed)) << int(fill.direction);
            EXPECT_THAT(At(hidden.x * mirror, hidden.y), Looks(kBlack)) << int(fill.direction);
        }
    }
}

TEST_F(RenderTest, BatchingMergesWhatDoesNotOverlapAndKeepsTheOrderOfWhatDoes) {
    // Each circle lies on its own square, but the three pairs are apart. All the squares can
    // therefore go before all the circles, in two calls instead of six.
    for (float x : {-60, 0, 60}) {
        Square(kRed, {x, 0, 0}, 50).Object().Add<UISprite>("circle", Vector2(40));
    }
    Shoot();
    EXPECT_EQ(stats.drawCalls, 2);
    // Overlaps the last pair and must stay above it, whatever is merged.
    Square(kGreen, {60, 0, 0}, 10);
    EXPECT_THAT(At(60, 0), Looks(kGreen));

    UISprite& cover = Square(kBlue, Vector3(0), 200);
    EXPECT_THAT(At(60, 0), Looks(kBlue));
    // An opaque sprite over the whole screen leaves itself as the only shape drawn. At half alpha,
    // what lies below must be drawn again.
    EXPECT_EQ(stats.shapes, 1);
    cover.color.a = 0.5f;
    EXPECT_THAT(At(60, 0), Looks(Color{0, 0.5f, 0.5f}));
}

TEST_F(RenderTest, PagesThatMadeWayForOthersComeBack) {
    auto& picture = Root().Add<UISprite>("circle", Vector2(200));
    for (const char* name : {"circle", "piece_red", "bg_map", "bg_title", "fx_glow"}) {
        picture.SetSpriteName(name);
        Shoot();
    }
    for (const Sprite* background : SpriteFrames("bg_stage")) {
        picture.sprite = background;
        Shoot();
    }
    picture.SetSpriteName("circle");
    // Back after the other pictures, the circle must be whole: white in its middle and nothing in
    // the corner.
    EXPECT_THAT(At(0, 0), Looks(kWhite));
    EXPECT_THAT(At(95, 95), Looks(kBlack));
}

TEST_F(RenderTest, AnotherSceneFreesThePagesThatItDoesNotDraw) {
    const auto scene = [](const char* picture) {
        return [picture](SceneObject& root) {
            // A loaded scene has cameras of its own, so the fixture's scale is set again.
            for (Layer layer : {Layer::World, Layer::Interface})
                Scene::Current().GetCamera(layer).orthographicSize = 100;
            root.Add<UISprite>(picture, Vector2(200));
        };
    };
    app.RegisterScene("title", scene("bg_title"));
    app.RegisterScene("circle", scene("circle"));
    // Kept objects stay with their pages, also those that they draw only as a mask.
    SceneObject& kept = Scene::Current().KeptRoot().AddChild("Kept", Vector2(80));
    auto& piece = kept.Add<SpriteRenderer>(FindSprite("piece_red"));
    piece.size = Vector2(20);
    auto& mask = kept.Add<SpriteMask>();
    mask.sprite = FindSprite("fx_glow");
    piece.mask = &mask;
    app.LoadScene("title");
    app.Step();
    const Color title = At(0, 0);
    // The title's page, the piece's and the mask's.
    EXPECT_EQ(stats.texturesHeld, 3);

    app.LoadScene("circle");
    app.Step();
    EXPECT_THAT(At(0, 0), Looks(kWhite));
    EXPECT_EQ(stats.texturesHeld, 3) << "the circle's page and the kept piece's two, never the title's beside them";
    EXPECT_EQ(stats.texturesLoaded, 1) << "the kept piece's pages stay";
    app.LoadScene("title");
    app.Step();
    EXPECT_THAT(At(0, 0), Looks(title));
}

TEST_F(RenderTest, TextHasASharpEdgeAndItsOutlineAtAnyScale) {
    auto& text = Root().AddChild("Text").Add<TextMesh>();
    text.SetText("I");
    for (float size : {0.3f, 30.f}) {
        text.block.style = {.size = size, .color = kRed, .outline = size / 10, .outlineColor = kGreen};
        // The scale cancels the size, so both rounds draw the letter equally large. The outline is
        // size / 10 * 200 / size = 20 pixels wide, which makes 40 over both sides of the stem.
        text.Object().SetLocalScale(200 / size);
        const Image image = Shoot();
        int fill = 0, outline = 0, blurred = 0;
        for (int x = 0; x < image.width; ++x) {
            const Color pixel = image.At(x, 100);
            // Along the middle row, a pixel that is neither pure fill, pure outline nor background
            // counts as blurred.
            if (pixel != kBlack) ++(pixel == kRed ? fill : pixel == kGreen ? outline : blurred);
        }
        EXPECT_GT(fill, 20);
        EXPECT_NEAR(outline, 40, 3);
        EXPECT_LE(blurred, 8) << "two pixels for each of the four edges";
    }
}

// The device holds only the filled rows of a glyph page, and grows it as they fill.
TEST_F(RenderTest, GlyphsKeepTheirLookWhenTheirPageGrows) {
    auto& text = Root().AddChild("Text").Add<TextMesh>(TextStyle{.size = 100, .color = kRed});
    const auto drawn = [&](std::string_view shown) {
        text.SetText(shown);
        return Shoot().pixels;
    };
    const std::vector<std::uint8_t> first = drawn("I");
    const std::vector<std::uint8_t> empty = drawn("");
    // Enough glyphs to need more rows. The "I" drawn before and after must match pixel for pixel.
    drawn(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝàáâãäåæçèéêëìíîïñòó"
        "ôõöøùúûüý");
    EXPECT_TRUE(drawn("I") == first) << "a glyph from before has changed";
    EXPECT_TRUE(drawn("ý") != empty) << "the last glyph, beyond the rows that the page first had, is missing";
}

TEST_F(RenderTest, ParticlesFlyOnAfterAStopAndEndWithTheirLife) {
    // Of the sheet's three frames only the middle one has a sprite, and 1/3 selects it.
    auto& system = Root()
                       .AddChild("Particles")
                       .Add<ParticleSystem>(ParticleSettings{.sheet = {nullptr, &WhiteSprite(), nullptr},
                                                             .frame = 1.f / 3,
                                                             .burst = 1,
                                                             .direction = 0,
                                                             .speed = 100,
                                                             .gravity = 400,
                                                             .size = 6});
    system.Play();
    app.Step(30);
    system.Stop();
    // Half a second at speed 100 gives x = 50, and gravity gives y = -400 * 0.5 * 0.5 / 2 = -50.
    // Stopping the system did not end the particle.
    EXPECT_THAT(At(50, -50), Looks(kWhite));

    system.settings = {.sheet = {&WhiteSprite()}, .rate = 10, .loop = true};
    system.Play();
    const auto countAfter = [&](int frames) {
        app.Step(frames);
        Shoot();
        return stats.shapes;
    };
    // Ten alive at ten a second means a life of one second. Half a second after the stop five are
    // left, and after another half none.
    EXPECT_EQ(countAfter(603), 10);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(countAfter(30), 5);
    EXPECT_EQ(countAfter(30), 0);
}

TEST_F(RenderTest, TrailsAndWorldParticlesStayBehindButNotIntoTheNextLife) {
    SceneObject& comet = Root().AddChild("Comet", Vector2(-80, 0));
    auto& trail = comet.Add<TrailRenderer>();
    trail.startWidth = trail.endWidth = 4;
    trail.time = 0.25f;
    comet.Add<ParticleSystem>(
        ParticleSettings{.sheet = {&WhiteSprite()}, .burst = 1, .playOnEnable = true, .worldSpace = true, .size = 20});
    // Moves 5 units a frame, from -80 to 70. The trail holds 0.25 seconds, or 15 frames and 75
    // units, so it reaches back to -5: x = 0 is covered and -10 is not.
    for (int frame = 1; frame <= 30; ++frame) {
        comet.SetLocalX(-80 + 5 * frame);
        app.Step();
    }
    EXPECT_THAT(At(0, 0), Looks(kWhite));
    EXPECT_THAT(At(-10, 0), Looks(kBlack));
    // The particle has stayed near the start. At 8 up the pixel is outside the trail, which is 4
    // wide.
    EXPECT_THAT(At(-75, 8), Looks(kWhite));

    // Switching off and on begins a new life, which must show neither the old trail nor the old
    // particle.
    comet.SetActive(false);
    comet.SetActive(true);
    app.Step();
    EXPECT_THAT(At(30, 0), Looks(kBlack));
    EXPECT_THAT(At(-75, 8), Looks(kBlack));
}

TEST(SpriteTest, AMissingNameIsReportedOnce) {
    int errors = 0;
    Log::SetSink([&](Log::Level, std::string_view) { ++errors; });
    for (const char* name : {"no_such_sprite", "no_such_sprite", ""}) EXPECT_EQ(FindSprite(name), nullptr);
    // Taken out again because the sink refers to a local variable.
    Log::SetSink({});
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(MissingSprites(), testing::Contains("no_such_sprite"));
}

}  // namespace
}  // namespace marzipan
