/*
 * Fills a scene with samples of what the platform can draw, on one page for components and another
 * for text. The drawing gallery hands a single Page to four functions in turn, and each takes the
 * next free places from it, so the order of calls decides where a sample appears. The text gallery
 * uses the Page only for its camera, backdrop and parent object, and stacks its own rows from the
 * top down. Nothing is rendered or checked here; that is up to the caller.
 */
#include "platform/gallery.h"

#include "platform/render/line_renderer.h"
#include "platform/render/masks.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene.h"
#include "platform/text/text_mesh.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"

namespace marzipan {
namespace {

constexpr Color kBrown = Color::Rgb(0x6e3510);
constexpr Color kPlum = Color::Rgb(0x461176);
// The box is 150 wide and places are 160 apart, so captions side by side don't touch.
constexpr TextStyle kCaption{.size = 20, .outline = 2.4f, .outlineColor = kPlum, .box = {150, 0}};

/// Hands out the captioned places of a page, four to a row.
class Page {
public:
    // The scene's tree holds the object and the Page only refers to it, so the Page may go once
    // the samples are built.
    explicit Page(SceneObject& root) : m_object(root.AddChild("Page")) {
        // An orthographic size is half the height of the view, so one unit is one layout pixel,
        // and positions and sizes below can be given in those.
        Scene::Current().GetCamera(Layer::Interface).orthographicSize = Screen::kLayoutHeight / 2.f;
        m_object.Add<InterfaceRoot>();
        m_object.AddChild("Backdrop").Add<UISprite>("bg_stage_0").depth = -1;
    }

    SceneObject& Object() { return m_object; }

    SceneObject& Place(const std::string& caption) {
        // Integer division gives the row and the remainder the column. The sixth place, with a
        // count of 5, is in column 1 of row 1, at x = -240 + 160 = -80 and y = 480 - 186 = 294.
        const Vector2 middle(-240 + m_count % 4 * 160, 480 - m_count / 4 * 186);
        ++m_count;
        m_object.AddChild("Card", middle).Add<UISprite>("round_rect", Vector2(148, 140)).color = kPlum.WithAlpha(0.8f);
        m_object.AddChild("Caption", middle - Vector2(0, 88)).Add<UILabel>(kCaption, caption);
        // The sample gets an object beside the card and the caption, not above them, so turning or
        // clipping it leaves both alone.
        return m_object.AddChild(caption, middle);
    }

private:
    SceneObject& m_object;
    int m_count = 0;
};

void ShowSprites(Page& page) {
    SceneObject& turned = page.Place("Turned");
    turned.Add<UISprite>("bear_0_red", Vector2(110));
    turned.SetLocalAngle(25);
    page.Place("Flipped").Add<UISprite>("food_1", Vector2(110)).flip.y = true;
    page.Place("Nine-slice").Add<UISprite>("button_green", Vector2(136, 96));
    page.Place("Tiled").Add<UISprite>("wafer_1", Vector2(120)).type = UISprite::Type::Tiled;

    for (auto direction : {Fill::Direction::Right, Fill::Direction::Clockwise}) {
        auto& filled = page.Place("Filled").Add<UISprite>("button_round_blue", Vector2(110));
        filled.type = UISprite::Type::Filled;
        filled.fill = {direction, 0.7f};
    }

    auto& texture = page.Place("Region").Add<UITexture>();
    texture.texture = FindSprite("piece_yellow");
    texture.size = Vector2(120);
    // The region begins half a picture in and runs past 1 both ways, so it shows whether the
    // picture repeats.
    texture.uvRect = {{0.5f, 0}, {2.5f, 2}};

    // One triangle, whose vertices each have a position, a texture coordinate and a colour; the
    // three colours blend across it.
    page.Place("Mesh").Add<MeshRenderer>().mesh = {{{{-60, -50}, {0, 0}, Color::Rgb(0xff0000)},
                                                    {{60, -50}, {1, 0}, Color::Rgb(0x00ff00)},
                                                    {{0, 55}, {0, 1}, Color::Rgb(0x0000ff)}},
                                                   {0, 1, 2}};
}

void ShowMasks(Page& page) {
    SceneObject& holed = page.Place("Quad mask");
    holed.Add<UISprite>("piece_red", Vector2(130)).depth = 1;
    auto& hole = holed.Add<QuadMask>();
    hole.rect = {{-10, -20}, {40, 20}};
    hole.z = -1;
    // The hole has the same depth as the sprite it cuts, so only z tells the two apart in order.
    hole.depth = 1;

    SceneObject& stencilled = page.Place("Sprite mask");
    auto& stencil = stencilled.Add<SpriteMask>();
    stencil.sprite = FindSprite("piece_yellow");
    stencil.pixelsPerUnit = 0.55f;
    auto& filling = stencilled.Add<SpriteRenderer>(FindSprite("wafer_1"));
    filling.size = Vector2(140);
    // The renderer keeps a pointer to the mask. Both belong to one object, so neither is left
    // without the other.
    filling.mask = &stencil;

    SceneObject& clipped = page.Place("Clip, alpha");
    auto& group = clipped.Add<DrawGroup>();
    // The sprite is 110 square and the clip 120 by 70, so 20 units are cut off at the top and at
    // the bottom, and nothing at the sides.
    group.clip = Rect::Around({0, 0}, {120, 70});
    group.alpha = 0.7f;
    clipped.Add<UISprite>("piece_green", Vector2(110));
}

void ShowMotion(Page& page) {
    SceneObject& bolt = page.Place("Line");
    auto& line = bolt.Add<LineRenderer>();
    line.sprite = FindSprite("lightning_sheet");
    line.textureScale.y = 0.25f;
    line.width = 40;
    // The points are written relative to the place, but the line wants them in the scene's
    // coordinates.
    for (Vector3 point : {Vector3(-65, -40, 0), Vector3(0, 20, 0), Vector3(65, 30, 0)})
        line.points.push_back(bolt.TransformPoint(point));

    SceneObject& arm = page.Place("Trail");
    // A trail needs movement. The head sits 45 units from the arm's centre, so turning the arm
    // carries it round a circle.
    auto& trail = arm.AddChild("Head", Vector2(45, 0)).Add<TrailRenderer>();
    trail.sprite = FindSprite("line_trail");
    trail.time = 0.6f;
    trail.startWidth = 36;
    trail.endColor = Color::Rgb(0xff4d7d);
    // Linear easing keeps the speed even, where another curve would slow down or speed up within
    // each turn. With a turn of 1 second and a trail of 0.6, the trail covers about 216 degrees.
    Tweens::RotateBy(arm, 360, 1).SetEase(Ease::Linear).SetLoops(kForever);

    ParticleSettings fountain{.sheet = SpriteFrames("shard", "_orange"),
                              .rate = 30,
                              .loop = true,
                              .playOnEnable = true,
                              .lifetime = 0.8f,
                              .direction = {60, 120},
                              .speed = 200,
                              .gravity = 600,
                              .size = 22,
                              .spin = {-300, 300}};
    page.Place("Particles").Add<ParticleSystem>(fountain);
    // The second fountain keeps every setting that isn't replaced here, such as rate, gravity and
    // spin.
    fountain.sheet = {FindSprite("fx_glow")};
    fountain.size = 50;
    fountain.startColor = Color::Rgb(0xff8a1f);
    fountain.additive = true;
    page.Place("Additive").Add<ParticleSystem>(fountain);

    auto& wave = page.Place("Vertices").Add<TextMesh>(TextStyle{.size = 40}, "Wave");
    float lift = 14;
    for (TextGlyph& glyph : wave.block.EditGlyphs()) {
        // All corners of a glyph move by the same amount, so it keeps its shape. The sign changes
        // after each, which puts W 14 up, a 14 down, and so on.
        for (Vector2& corner : glyph.corners) corner.y += lift;
        lift = -lift;
    }
}

void ShowWidgets(Page& page) {
    SceneObject& button = page.Place("Button");
    button.Add<UIButton>().tintTarget = &button.Add<UISprite>("button_pink", Vector2(130, 88));
    button.Add<UILabel>(kCaption, "Play");

    SceneObject& box = page.Place("Toggle");
    box.Add<UISprite>("tick_box");
    auto& toggle = box.Add<UIToggle>();
    toggle.mark = &box.AddChild("Tick").Add<UISprite>("tick").Object();
    toggle.SetValueSilently(true);

    SceneObject& table = page.Place("Grid");
    auto& grid = table.Add<UIGrid>();
    // Five coins at three to a line make rows of three and two. They are added without positions,
    // which the grid has to supply.
    grid.cellSize = Vector2(44);
    grid.maxPerLine = 3;
    for (int i = 0; i < 5; ++i) table.AddChild("Coin").Add<UISprite>("coin", Vector2(40));

    SceneObject& list = page.Place("Scroll view");
    list.Add<UIPanel>().clip = Rect::Around({0, 0}, Vector2(124));
    auto& view = list.Add<UIScrollView>();
    view.content = &list.AddChild("Content");
    // Six rows stand 50 apart with their centres from 0 to -250. Half a row more at each end gives
    // 25 and -275, so adding rows means moving the bottom as well.
    view.contentTop = 25;
    view.contentBottom = -275;
    view.scrollBar = &list.AddChild("Bar", Vector2(56, 0)).Add<UISprite>("scroll_thumb");
    for (int i = 0; i < 6; ++i) {
        // Shifted left by 8, a row spans -60 to 44 and leaves room for the bar at 56.
        SceneObject& row = view.content->AddChild("Row", Vector2(-8, -50 * i));
        row.Add<UISprite>("panel", Vector2(104, 48));
        row.Add<UILabel>(TextStyle{.size = 22, .color = kBrown}, std::to_string(i + 1));
    }
    // Comes last, when the content, its ends and the bar are in place.
    view.SetScrollValue(0.4f);
}

}  // namespace

void BuildDrawingGallery(SceneObject& root) {
    Page page(root);
    // The four calls take 8, 3, 5 and 4 places, which fill five rows of four.
    ShowSprites(page);
    ShowMasks(page);
    ShowMotion(page);
    ShowWidgets(page);
}

void BuildTextGallery(SceneObject& root) {
    Page page(root);
    // The rows below add up to 1080 units and so reach from 560 down to -520. A new one needs room
    // at the bottom.
    float top = 560;
    // The style is taken by value, so filling in its box doesn't alter the caller's. A row of 50
    // has a text box of 42 and a card of 46, which leaves 4 between cards.
    const auto show = [&](const char* text, TextStyle style, float height = 50) {
        // Only a style without a width of its own gets the full one; the long German word keeps
        // its 260.
        if (style.box.x == 0) style.box.x = 580;
        style.box.y = height - 8;
        SceneObject& row = page.Object().AddChild("Row", Vector2(0, top - height / 2));
        // Text without an outline would be hard to read on the backdrop, so it gets a pale card,
        // added before the label.
        if (style.outline == 0)
            row.Add<UISprite>("round_rect", style.box + Vector2(24, 4)).color = Color::Rgb(0xfff6e6);
        row.Add<UILabel>(style, text);
        top -= height;
    };

    show("Level 27", {.size = 110, .outline = 12, .outlineColor = kPlum, .shadow = 6}, 130);
    for (const char* line :
         {"المستوى 12: اجمع كل الحلوى!", "सभी कैंडी इकट्ठा करें और स्तर पूरा करें", "เก็บลูกกวาดให้ครบเพื่อผ่านด่านนี้",
          "사탕을 모두 모아 보세요! 똠", "キャンディを全部集めよう！直", "Соберите все конфеты! Ґ є ї",
          "Thu thập tất cả những viên kẹo ngọt", "Zażółć, İğneada, șț, 12,480 → ×3"})
        show(line, {.size = 32, .outline = 3.6f, .outlineColor = kPlum});

    const TextStyle body{.size = 26, .color = kBrown};
    // Covers colour, strikethrough and a link with a colour inside it, and ends with brackets that
    // are no tag.
    show("[A0A0A0]Grey[-], x[s]1,000[/s] -> 1,500, [url=terms][1262d1]a link[/url], [no tag]", body);
    show("Centred text is wrapped into lines of about the same length.", body, 84);
    // Thai puts no spaces between words, so wrapping can't rely on them.
    show("อย่าลืมกลับมารับรางวัลประจำวันของคุณในวันพรุ่งนี้นะ แล้วเล่นต่อได้เลย", body, 84);
    TextStyle ranged = body;
    ranged.align = Align::Left;
    show("بدّل قطعتين متجاورتين لتكوين صف من 3 قطع أو أكثر من اللون نفسه (Marzipan).", ranged, 84);
    ranged.align = Align::Right;
    show("同じ色のキャンディを3つ並べると消えます。たくさん消して、ゴールを目指そう！", ranged, 84);
    // A single word in a narrow box, with no space to break it at.
    show("Geschwindigkeitsbegrenzung", {.size = 40, .color = kBrown, .box = {260, 0}});
    show("스테이지 27 Clear", {.font = Font::RoundedHangul, .size = 44, .outline = 5, .outlineColor = kPlum}, 64);
    show("Small print stays readable: the quick brown fox jumps over the lazy dog", {.size = 14, .color = kBrown});
}

}  // namespace marzipan
