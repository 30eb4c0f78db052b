/*
 * Describes each kind of board piece as a builder that furnishes an empty object, and registers
 * the builders as templates with the item manager. Builders start from AddPiece, which adds the
 * touch area, the item component and a child picture, and copies the scores and traits. Glows,
 * twinkles, counters and other details then hang below the picture, so they follow it while the
 * touch area stays put. Kinds that differ only in class, picture or score share a function that
 * returns a builder.
 */
#include "scenes/item_templates.h"

#include "abilities/ability_manager.h"
#include "board/items/collectable_items.h"
#include "board/items/creature_items.h"
#include "board/items/item_eye_ani.h"
#include "board/items/item_manager.h"
#include "board/items/normal_item.h"
#include "board/items/special_items.h"
#include "board/items/time_bomb_item.h"
#include "board/match_define.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "platform/text/text_mesh.h"
#include "platform/widgets/tween_components.h"
#include "scenes/color_sprites.h"
#include "ui/widgets/sprite_animations.h"

namespace marzipan {
namespace {

using Names = std::initializer_list<std::string_view>;
using Shape = ParticleSettings::Shape;

// One tint for each colour index. If MaxColor grew past the six listed here, the added entries
// would silently hold a default Color; if it shrank, this would not compile.
constexpr std::array<Color, MatchDefine::MaxColor> kTints = {Color::Rgb(0xf5314b), Color::Rgb(0xffd21f),
                                                             Color::Rgb(0x52c72b), Color::Rgb(0x22a4f5),
                                                             Color::Rgb(0xb04ae8), Color::Rgb(0xff8a1f)};

/// Relative to a piece's picture, and so close that the masks of warps and belts cut them with it.
constexpr float kBehind = 0.003f, kInFront = -0.003f;

/// That run of frames, once for each colour.
std::array<SpriteList, MatchDefine::MaxColor> FramesByColor(Names frames) {
    // The outer index is the colour and the inner one the frame: {"bear_0", "bear_1"} puts both
    // frames in the first colour into runs[0], both in the second into runs[1], and so on. A name
    // given twice stays twice in the run, which is how some animations hold a frame for longer.
    std::array<SpriteList, MatchDefine::MaxColor> runs;
    for (std::size_t color = 0; color < runs.size(); ++color) {
        for (const std::string_view frame : frames) runs[color].push_back(Colored(frame, kColorNames[color]));
    }
    return runs;
}

// Keeps the order and any repeats of the names.
SpriteList Sprites(Names names) {
    SpriteList sprites;
    for (const std::string_view name : names) sprites.push_back(FindSprite(name));
    return sprites;
}

// The defaults describe an ordinary piece, and builders name only what differs: {.destroyScore =
// 20} leaves the other four fields as they are here.
struct Traits {
    int createScore = 0;
    int destroyScore = 0;
    /// Colourless pieces must not match each other.
    bool matches = true;
    // Off for the foods and the monster.
    bool bursts = true;
    // On for the donut and the spiral, which cannot match.
    bool burstsFromBeside = false;
};

/// The piece, its touch area and its picture, which starts as the first sprite.
template <class Kind>
Kind& AddPiece(SceneObject& root, SpriteList sprites, Traits traits) {
    // One cell square whatever the sprite's size, and on the root, so that tweens on the picture
    // do not change where the piece can be touched.
    root.Add<Collider>(Vector2(kCellPitch));
    auto& item = root.Add<Kind>();
    // The list must not be empty, and its front has to be read before the next line moves the list
    // away.
    item.m_SpriteRender = &root.AddChild("Picture").Add<SpriteRenderer>(sprites.front());
    item.List_KindSprite = std::move(sprites);
    item.CreateScore = traits.createScore;
    item.DestoryScore = traits.destroyScore;
    item.Match = traits.matches;
    item.m_Brust = traits.bursts;
    item.ArountBrust = traits.burstsFromBeside;
    return item;
}

/// Something that shows, hides and shakes with the picture.
SceneObject& AddDetail(Item& item, std::string name, Vector3 position) {
    // The position is relative to the picture, and a smaller z lies nearer the front.
    return item.m_SpriteRender->Object().AddChild(std::move(name), position);
}

template <class Player = SpriteAnimation>
Player* AddFramePlayer(Item& item) {
    auto& player = item.m_SpriteRender->Object().Add<Player>();
    // Until something enables the player, the picture keeps its first sprite.
    player.SetEnabled(false);
    return &player;
}

/// A light that breathes behind the piece: each particle fades in as the last fades out.
ParticleSystem* AddGlow(Item& item, SpriteList sheet, float size) {
    // With 1.5 particles a second that live 1.6 seconds, about 2.4 overlap at any time, so the
    // light never goes out between two of them. A shorter life or a lower rate would make it
    // blink.
    return &AddDetail(item, "Light", {0, 0, kBehind})
                .Add<ParticleSystem>(ParticleSettings{.sheet = std::move(sheet),
                                                      .rate = 1.5f,
                                                      .loop = true,
                                                      .prewarm = true,
                                                      .playOnEnable = true,
                                                      .lifetime = 1.6f,
                                                      .size = size,
                                                      .sizeOverLife = {0.85f, 1.1f},
                                                      .alphaOverLife = {0, 1, 0},
                                                      .additive = true});
}

// Names neither a rate nor a burst, so the caller must choose: AddTwinkling makes a steady stream
// of it, while the bear sets a burst of three.
ParticleSettings Twinkles() {
    return {.sheet = Sprites({"fx_sparkle"}),
            .lifetime = {0.5f, 0.8f},
            .shape = Shape::Ring,
            .shapeSize = Vector2(0.5f),
            .speed = 0.05f,
            .size = {0.16f, 0.26f},
            .spin = {-90, 90},
            .sizeOverLife = {0, 1, 0}};
}

ParticleSystem& AddTwinkling(Item& item, float rate) {
    auto& twinkling = AddDetail(item, "Twinkles", {0, 0, kInFront}).Add<ParticleSystem>(Twinkles());
    twinkling.settings.rate = rate;
    twinkling.settings.loop = twinkling.settings.playOnEnable = true;
    return twinkling;
}

// Plain and special pieces.

void BuildNormal(SceneObject& root) {
    AddPiece<NormalItem>(root, InEveryColor({"piece"}), {.destroyScore = 20});
}

void BuildMystery(SceneObject& root) {
    AddPiece<MysteryItem>(root, InEveryColor({"mystery"}), {.destroyScore = 40}).HaveNextItem = true;
}

// The returned builder is stored and runs later, so it copies its arguments. Copying a string_view
// does not copy its characters, though: pass a string literal, or other text that outlives the
// template. The same holds for the other functions here that take a picture and return a builder.
template <class Kind>
Builder LineBuilder(std::string_view picture, Traits traits) {
    return [=](SceneObject& root) {
        auto& line = AddPiece<Kind>(root, InEveryColor({picture}), traits);
        line.Light = AddGlow(line, InEveryColor({"halo"}), 0.96f);
    };
}

void BuildBomb(SceneObject& root) {
    auto& bomb = AddPiece<BombItem>(root, InEveryColor({"bomb"}), {.createScore = 200, .destroyScore = 100});
    bomb.Light = AddGlow(bomb, Sprites({"fx_glow"}), 1.1f);
}

void BuildRainbow(SceneObject& root) {
    auto& rainbow =
        AddPiece<RainbowItem>(root, Sprites({"rainbow"}), {.createScore = 300, .destroyScore = 200, .matches = false});
    rainbow.m_AuraEffect = &AddDetail(rainbow, "Aura", {0, 0, kBehind});
    rainbow.m_AuraEffect->Add<SpriteRenderer>(FindSprite("rainbow_aura"));
    // No pointer is kept, because this effect loops and starts by itself.
    AddTwinkling(rainbow, 2);
}

void BuildButterfly(SceneObject& root) {
    auto& butterfly =
        AddPiece<ButterFlyItem>(root, InEveryColor({"butterfly_0"}), {.createScore = 80, .destroyScore = 40});
    // Idling and flying share one run. The frames go 0 1 2 3 2 1, without a closing 0, so that a
    // loop does not show frame 0 twice in a row.
    butterfly.List_IdleFrameInfo = butterfly.List_FlyFrameInfo =
        FramesByColor({"butterfly_0", "butterfly_1", "butterfly_2", "butterfly_3", "butterfly_2", "butterfly_1"});
    butterfly.SpriteAnim = AddFramePlayer<UI2DSpriteAnimationWithMask>(butterfly);
    butterfly.ImageAngle = -90;  // It is drawn head up.
    butterfly.List_MaskSprite = Sprites({"carry_line_x", "carry_line_y", "carry_line_c", "carry_bomb"});
    // In front of the blinking copy too.
    butterfly.LineSprite = &AddDetail(butterfly, "Load", {0, 0, -0.02f}).Add<SpriteRenderer>();
    butterfly.Light = AddGlow(butterfly, Sprites({"fx_glow"}), 1);
    // World space leaves the sparks where they were shed instead of carrying them along, which is
    // what makes a trail. At 50 a second and 0.35 to 0.6 seconds of life, some 24 are alive at
    // once. Unlike the glow, it does not ask to play as soon as it is enabled.
    butterfly.Effect = &AddDetail(butterfly, "Trail", {0, 0, kBehind})
                            .Add<ParticleSystem>(ParticleSettings{.sheet = Sprites({"fx_sparkle", "fx_star", "fx_dot"}),
                                                                  .rate = 50,
                                                                  .loop = true,
                                                                  .worldSpace = true,
                                                                  .lifetime = {0.35f, 0.6f},
                                                                  .shape = Shape::Disc,
                                                                  .shapeSize = Vector2(0.3f),
                                                                  .speed = {0.05f, 0.25f},
                                                                  .size = {0.14f, 0.3f},
                                                                  .spin = {-180, 180},
                                                                  .sizeOverLife = {1, 0.8f, 0},
                                                                  .additive = true});
}

// These pieces come in every colour and still must not match, so the trait is switched off
// explicitly.
template <class Kind>
Builder BonusBuilder(std::string_view picture) {
    return [=](SceneObject& root) {
        AddPiece<Kind>(root, InEveryColor({picture}), {.createScore = 100, .destroyScore = 30, .matches = false})
            .m_SpriteRotate = true;
    };
}

// Obstacles and collectables.

template <class Kind>
Builder ObstacleBuilder(std::string_view picture) {
    // Matching is off, so a burst in a neighbouring cell is what the last trait adds as a way to
    // clear these pieces.
    return [=](SceneObject& root) {
        AddPiece<Kind>(root, Sprites({picture}), {.destroyScore = 40, .matches = false, .burstsFromBeside = true});
    };
}

// Only the score differs from the default traits, so a key still matches, unlike the foods.
void BuildKey(SceneObject& root) {
    AddPiece<KeyItem>(root, InEveryColor({"key"}), {.destroyScore = 60});
}

// The six foods differ only in their picture, so a change to the score or the traits here reaches
// all of them.
Builder FoodBuilder(std::string_view picture) {
    return [=](SceneObject& root) {
        // A blast must not collect it.
        auto& food =
            AddPiece<FoodItem>(root, Sprites({picture}), {.destroyScore = 500, .matches = false, .bursts = false});
        food.m_Effect = &AddTwinkling(food, 1.5f).Object();
    };
}

void BuildTimeBomb(SceneObject& root) {
    auto& bomb = AddPiece<TimeBombItem>(root, InEveryColor({"time_bomb"}), {.destroyScore = 100});
    bomb.m_Text = &AddDetail(bomb, "Count", {0, -0.03f, kInFront})
                       .Add<TextMesh>(TextStyle{.size = 0.24f, .box = {0.3f, 0}, .wrap = false});
    // Purple or red on the dark dial would be hard to read.
    bomb.m_TextColor = false;
    // The tween sits on the picture, so the count, its child, swells along with it by up to 22
    // percent.
    bomb.m_TweenScale = &bomb.m_SpriteRender->Object().Add<TweenScale>(Vector3(1), Vector3(1.22f, 1.22f, 1), 0.3f);
    // Otherwise each bomb would pulse from the moment it appears.
    bomb.m_TweenScale->SetEnabled(false);
}

void BuildChameleon(SceneObject& root) {
    auto& chameleon =
        AddPiece<ChameleonItem>(root, InEveryColor({"chameleon", "chameleon_change"}), {.destroyScore = 40});
    chameleon.Light = AddGlow(chameleon, Sprites({"fx_glow"}), 0.9f);

    // Part of the picture's tree, up and to the right of its middle, so the eye moves with the
    // body.
    SceneObject& eye = AddDetail(chameleon, "Eye", {0.13f, 0.13f, kInFront});
    auto& blinking = eye.Add<ItemEyeAni>();
    blinking.m_openSprite = Sprites({"eye_open"});
    blinking.m_closeSprite = Sprites({"eye_closed"});
    // The sprite lists must be filled before this, because front() on an empty list is undefined.
    blinking.m_open = &eye.Add<SpriteRenderer>(blinking.m_openSprite.front());
    blinking.m_close = &eye.Add<SpriteRenderer>(blinking.m_closeSprite.front());
    // Both renderers draw in the same place, so only one may be on at a time. The eye starts open.
    blinking.m_close->SetEnabled(false);
    blinking.m_openMinTime = 0.15f;
    blinking.m_openMaxTime = 0.3f;
}

// Creatures.

void BuildBear(SceneObject& root) {
    auto& bear = AddPiece<JellyBearItem>(root, InEveryColor({"bear_0"}), {.destroyScore = 300});
    // Begins and ends with bear_0, the sprite that AddPiece shows at rest, so playing the run once
    // ends without a jump.
    bear.List_FrameInfo = FramesByColor({"bear_0", "bear_1", "bear_2", "bear_1", "bear_2", "bear_1", "bear_0"});
    bear.SpriteAnim = AddFramePlayer(bear);
    bear.AnimEffect = &AddDetail(bear, "Twinkles", {0, 0, kInFront}).Add<ParticleSystem>(Twinkles());
    // A burst in place of a rate: three twinkles each time the effect plays.
    bear.AnimEffect->settings.burst = 3;
}

void BuildMonster(SceneObject& root) {
    // Both scores stay 0, and bursting is off.
    auto& monster = AddPiece<JellyMon>(root, InEveryColor({"monster", "monster_full"}), {.bursts = false});
    // Eight steps from three pictures: doubled names hold a picture for two steps, and the last
    // step returns to the resting sprite.
    monster.List_FrameInfo = FramesByColor({"monster_eat_0", "monster_eat_0", "monster_eat_1", "monster_eat_1",
                                            "monster_eat_0", "monster_eat_0", "monster_eat_1", "monster"});
    monster.List_FlyFrameInfo = FramesByColor({"monster_fly_0", "monster_fly_0", "monster_fly_1", "monster_fly_1"});
    monster.SpriteAnim = AddFramePlayer(monster);
    monster.m_gaugeSprites = SpriteFrames("monster_gauge");
    // Starts without a sprite; the frames meant for it are in m_gaugeSprites, set just above.
    monster.m_gauge = &AddDetail(monster, "Gauge", {0, -0.29f, kInFront}).Add<SpriteRenderer>();

    // Each ring grows from 0.45 to 1 times its size while it fades, and the next one starts before
    // it is gone: 1.6 a second for 1.1 seconds keeps one or two visible.
    monster.TouchEffect = &AddDetail(monster, "Ripples", {0, 0, kBehind})
                               .Add<ParticleSystem>(ParticleSettings{.sheet = Sprites({"fx_ring"}),
                                                                     .rate = 1.6f,
                                                                     .loop = true,
                                                                     .playOnEnable = true,
                                                                     .lifetime = 1.1f,
                                                                     .size = 1.3f,
                                                                     .sizeOverLife = {0.45f, 1},
                                                                     .alphaOverLife = {1, 0.8f, 0}});

    // The hand reaches into the neighbours' cells, so it has to clear their cages.
    constexpr Vector3 kHandRaised{0.3f, -0.38f, -0.9f}, kHandTapping{0.24f, -0.28f, -0.9f};
    // Placed where the tween begins, so the hand does not jump when the tapping starts. Both ends
    // share the same z, which keeps it in front for the whole movement.
    monster.TutorialEffect = &AddDetail(monster, "Hand", kHandRaised);
    monster.TutorialEffect->Add<SpriteRenderer>(FindSprite("mark_tap"));
    monster.TutorialEffect->Add<TweenPosition>(kHandRaised, kHandTapping, 0.35f);
}

void BuildGhost(SceneObject& root) {
    auto& ghost = AddPiece<GhostItem>(root, Sprites({"ghost_0"}), {.destroyScore = 200, .matches = false});
    // Closes on ghost_0, the resting sprite, whereas the burst run below does not return to it.
    ghost.Idle_AnimList = Sprites({"ghost_0", "ghost_1", "ghost_2", "ghost_3", "ghost_0"});
    ghost.Brust_AnimList = Sprites({"ghost_burst_0", "ghost_burst_0", "ghost_burst_1", "ghost_burst_1"});
    ghost.SpriteAnim = AddFramePlayer(ghost);
}

}  // namespace

void BuildItemManager(SceneObject& object) {
    auto& factory = object.Add<ItemManager>();
    factory.m_itemColor = kTints;
    // Stores the type together with its template, which is registered under "Item/" plus the
    // type's name, so adding one type twice would also register one name twice. The lambda holds
    // the factory by reference and is used only within this function.
    const auto add = [&](ItemType type, Builder build) {
        factory.List_Item.push_back({type, Template::Register("Item/" + std::string(NameOf(type)), std::move(build))});
    };

    using enum ItemType;
    // A new kind of piece needs its own line in this list; without one the factory has no template
    // for it.
    add(Normal, BuildNormal);
    add(Butterfly, BuildButterfly);
    add(Line_X, LineBuilder<LineXItem>("line_x", {.createScore = 120, .destroyScore = 60}));
    add(Line_Y, LineBuilder<LineYItem>("line_y", {.createScore = 120, .destroyScore = 60}));
    add(Line_C, LineBuilder<LineCItem>("line_c", {.createScore = 160, .destroyScore = 80}));
    add(Bomb, BuildBomb);
    add(Rainbow, BuildRainbow);
    add(Donut, ObstacleBuilder<DonutItem>("donut"));
    add(Spiral, ObstacleBuilder<SpiralItem>("spiral"));
    add(JellyBear, BuildBear);
    add(TimeBomb, BuildTimeBomb);
    add(Mystery, BuildMystery);
    add(Chameleon, BuildChameleon);
    add(JellyMon, BuildMonster);
    add(Ghost, BuildGhost);
    add(Key, BuildKey);
    add(BonusCross, BonusBuilder<BonusCrossItem>("bonus_cross"));
    add(BonusBomb, BonusBuilder<BonusBombItem>("bonus_bomb"));
    add(Misson_Food1, FoodBuilder("food_1"));
    add(Misson_Food2, FoodBuilder("food_2"));
    add(Misson_Food3, FoodBuilder("food_3"));
    add(Misson_Food4, FoodBuilder("food_4"));
    add(Misson_Food5, FoodBuilder("food_5"));
    add(Misson_Food6, FoodBuilder("food_6"));
}

void BuildAbilityManager(SceneObject& object) {
    object.Add<AbilityManager>();
}

}  // namespace marzipan
