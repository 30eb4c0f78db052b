/*
 * Describes the board's effects as templates and stores them in the fields of an EffectManager.
 * The strokes of effect_particles.h give the settings; Group, ColorGroup and TintedGroup bundle
 * lists of them into a builder, which Effect registers under "effects/". Effects with a component
 * of their own, such as the lightning or the twin line, have a hand-written builder instead. A
 * builder makes the child objects when it is run on an object, so the settings it captures are
 * kept unchanged and copied for each build. The order within a list matters: it is the drawing
 * order, and the index by which a group's systems are known.
 */
#include "scenes/effect_templates.h"

#include "abilities/effects/effect_manager.h"
#include "abilities/effects/ghost_effect.h"
#include "abilities/effects/particle_manager.h"
#include "abilities/effects/rainbow_convert_effect.h"
#include "abilities/effects/sign_effect.h"
#include "abilities/effects/twin_line_effect.h"
#include "board/items/item_effect.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/template.h"
#include "scenes/color_sprites.h"
#include "scenes/effect_particles.h"

namespace marzipan {
namespace {

using namespace Particles;
using Systems = std::vector<ParticleSettings>;

constexpr Color kGold = Color::Rgb(0xffe14d);
constexpr Color kFire = Color::Rgb(0xff9a2e);
constexpr Color kSoot = Color::Rgb(0x8b7fa0);
constexpr Color kFrost = Color::Rgb(0xbfeaff);
constexpr Color kFlour = Color::Rgb(0xfff0d2);
constexpr Color kIcing = Color::Rgb(0xffb3d6);
constexpr Color kJam = Color::Rgb(0xff4d7d);
constexpr Color kLeaf = Color::Rgb(0xb6f07a);
constexpr Color kDust = Color::Rgb(0xcfc6dd);
constexpr Color kSpectral = Color::Rgb(0xd9ccff);

// Must match the number of "shard" frames that exist for a colour, since ColorGroup computes its
// ranges from it.
constexpr int kShardsPerColor = 3;

SpriteList Shards() {
    SpriteList shards;
    // Keeps the frames of a colour together, in the order of kColorNames, so that a colour's index
    // leads to its frames: with 3 per colour, index 2 has frames 6 to 8.
    for (const std::string_view color : kColorNames) {
        for (const Sprite* shard : SpriteFrames("shard", "_" + std::string(color))) shards.push_back(shard);
    }
    return shards;
}

ParticleSettings Crumbs(const std::string& kind, int count = 9) {
    return Debris(SpriteFrames("crumb_" + kind), 0.4f, {.size = 1.4f, .seconds = 0.75f, .count = count});
}

/// The white shape of a piece, as a flash where it stood.
ParticleSettings Afterimage() {
    ParticleSettings flash = Shine("halo_red", {.size = 1.15f, .seconds = 0.22f});
    // Replaces the one sprite that Shine was given, which merely filled its parameter, by the
    // halos of all colours. ColorGroup then has a sheet to pick the right colour from.
    flash.sheet = InEveryColor({"halo"});
    flash.sizeOverLife = {0.65f, 0.9f, 1};
    flash.alphaOverLife = {0.9f, 0.5f, 0};
    return flash;
}

ParticleSystem& AddSystem(SceneObject& parent, ParticleSettings settings) {
    // Each system gets a child object of its own, so several can hang under one parent. The
    // reference stays good as long as that child lives.
    return parent.AddChild("Particles").Add<ParticleSystem>(std::move(settings));
}

const Template* Effect(const std::string& name, Builder build) {
    // The prefix keeps these names apart from templates registered elsewhere, such as
    // "Editor/EBoard". Within this set the names have to differ too.
    return Template::Register("effects/" + name, std::move(build));
}

ParticleManager& AddGroup(SceneObject& object, const Systems& systems) {
    auto& group = object.Add<ParticleManager>();
    group.m_One_MatSystem = false;
    // The list takes the systems in the order given, so an index into m_ListParticle is also the
    // position in the caller's list. The lollipop cage and the tinted blasts rely on it.
    for (const ParticleSettings& settings : systems) group.m_ListParticle.push_back(&AddSystem(object, settings));
    return group;
}

/// Systems from back to front, which look the same whatever the index.
const Template* Group(const std::string& name, Systems systems) {
    // The list moves into the lambda because the builder outlives this call. AddGroup takes it by
    // const reference and copies each entry, so the builder can run again with the same result.
    return Effect(name, [systems = std::move(systems)](SceneObject& object) { AddGroup(object, systems); });
}

/// The index is a colour: each sheet shows only its sixth.
const Template* ColorGroup(const std::string& name, Systems systems) {
    return Effect(name, [systems = std::move(systems)](SceneObject& object) {
        ParticleManager& group = AddGroup(object, systems);
        // Overrides what AddGroup has set: here the index picks a part of the sheet and not a
        // system.
        group.m_One_MatSystem = group.m_ImageRandom = true;
        group.m_ImageBundleCnt = group.m_ImageRandomCnt = kShardsPerColor;
        // Three shards for each colour name, so 18 with six colours. A colour added to kColorNames
        // is counted here by itself, but needs its own shard and halo sprites.
        group.m_ImageTotalCnt = kShardsPerColor * std::size(kColorNames);
    });
}

/// The `core` stays out of the group's list, so that a tint leaves it as it is drawn.
const Template* TintedGroup(const std::string& name, Systems tinted, Systems core) {
    // The group does not know these systems and so cannot start them; they have to start by
    // themselves when the object is enabled.
    for (ParticleSettings& settings : core) settings.playOnEnable = true;
    return Effect(name, [tinted = std::move(tinted), core = std::move(core)](SceneObject& object) {
        // The core hangs under the last tinted system, which is the front one, so it is drawn over
        // the whole tinted part. `tinted` must not be empty, as back() needs an element.
        SceneObject& front = AddGroup(object, tinted).m_ListParticle.back()->Object();
        for (const ParticleSettings& settings : core) AddSystem(front, settings);
    });
}

void BuildItemEffect(SceneObject& object) {
    auto& effect = object.Add<ItemEffect>();
    // The effect gets a pointer to each system, since they differ in role and are not kept in a
    // ParticleManager's list. None is set to play on its own.
    effect.Flash = &AddSystem(object, Flash({.size = 1.5f, .seconds = 0.3f}));
    effect.Ring = &AddSystem(object, Swell("fx_ring", {.size = 1.4f, .seconds = 0.4f}));
    effect.Powder = &AddSystem(object, Stars({.size = 1.3f, .seconds = 0.6f, .count = 7}));
    effect.Shine = &AddSystem(object, Twinkles({.size = 1.1f, .seconds = 0.6f, .count = 5}));
}

void BuildSign(SceneObject& object) {
    // As added light, black leaves the picture alone and white makes it glow.
    auto& copy = object.Add<SpriteRenderer>();
    copy.additive = true;
    // The renderer is added without a sprite and handed to the effect, which sits on the same
    // object, so both live equally long.
    object.Add<SignEffect>().m_Sr = &copy;
}

ParticleSettings Wake(ParticleSettings settings, float perSecond) {
    // Swaps the single burst for a steady stream. In world space the bits stay where they were
    // shed while the object moves on, which is what draws a trail behind it. With 40 a second and
    // 0.35 seconds of life, at most about 14 puffs are alive at a time.
    settings.burst = 0;
    settings.rate = perSecond;
    settings.loop = settings.playOnEnable = settings.worldSpace = true;
    return settings;
}

void BuildGhost(SceneObject& object) {
    object.Add<GhostEffect>();
    // Added from back to front: puffs, twinkles, then the ghost's picture. The picture has its own
    // child, so its scale of 0.8 leaves the two trails as they are.
    AddSystem(object, Wake(Puffs({.size = 0.3f, .seconds = 0.35f, .color = kSpectral.WithAlpha(0.7f)}), 40));
    AddSystem(object, Wake(Twinkles({.size = 0.6f, .seconds = 0.4f}), 16));
    object.AddChild("Ghost").Add<SpriteRenderer>(FindSprite("ghost_burst_0")).Object().SetLocalScale(0.8f);
}

void BuildLightning(SceneObject& object) {
    auto& effect = object.Add<RainbowConvertEffect>();
    effect.LineRow = 4;
    effect.Line = &object.AddChild("Bolt").Add<LineRenderer>();
    effect.Line->sprite = FindSprite("lightning_sheet");
    effect.Line->width = 0.6f;

    ParticleSettings crackle = Flash({.size = 1.05f, .seconds = 0.16f, .color = kFrost});
    crackle.rotation = {0, 360};
    // On top of the one flash of the burst, 14 a second for 0.4 seconds add five or six more. Each
    // is turned at random, so that the same picture does not seem to repeat.
    crackle.rate = 14;
    crackle.duration = 0.4f;
    effect.WorldModule = &AddSystem(object, crackle);
}

/// A head that flies up its parent's y axis, or down it when turned.
SpriteRenderer& AddLineHead(SceneObject& line, float angle, TrailRenderer*& coloredTrail) {
    // The caller gets the head's renderer back and the coloured trail through the last parameter.
    // The renderer has no sprite yet: the pictures for it are in the effect's m_ListLineSpr.
    SceneObject& head = line.AddChild("Head");
    head.SetLocalAngle(angle);
    const auto addTrail = [&](float width, float seconds) {
        auto& trail = head.Add<TrailRenderer>();
        trail.sprite = FindSprite("line_trail");
        trail.time = seconds;
        trail.startWidth = width;
        trail.endWidth = width * 0.1f;
        return &trail;
    };
    // The wide trail is the one handed out for colouring. The narrow one within it is shorter and
    // added as light, so it reads as a bright core in any colour.
    coloredTrail = addTrail(0.74f, 0.5f);
    TrailRenderer& core = *addTrail(0.34f, 0.3f);
    core.endColor = kWhite.WithAlpha(0.3f);
    core.additive = true;

    ParticleSettings glitter = Wake(Twinkles({.size = 0.8f, .seconds = 0.4f}), 55);
    // Undoes the endless loop of Wake but keeps its world space and its start on enabling. At 55 a
    // second for 0.45 seconds a head sheds about 25 lights and then stops.
    glitter.loop = false;
    glitter.duration = 0.45f;
    head.Add<ParticleSystem>(glitter);
    return head.Add<SpriteRenderer>();
}

void BuildTwinLine(SceneObject& object) {
    auto& effect = object.Add<TwinLineEffect>();
    effect.m_ListLineSpr = InEveryColor({"line_head"});
    // The heads fly along their root's y axis, so 90 gives a horizontal line, 0 a vertical one,
    // and 45 and -45 the diagonals. The order fixes the index of each line in lineObjects.
    for (float angle : {90, 0, 45, -45}) {
        SceneObject& root = object.AddChild("Line");
        root.SetLocalAngle(angle);
        // Switched off before its children are added, so that the glitter and the muzzle flash,
        // which play on enabling, wait until the line is switched on.
        root.SetActive(false);
        // The reference is used within this round alone, as the next emplace_back may move the
        // elements. AddLineHead writes the trail pointers straight into the element before it
        // returns.
        TwinLineEffect::LineObject& line = effect.lineObjects.emplace_back(TwinLineEffect::LineObject{&root});
        line.alpha = &AddLineHead(root, 0, line.alpha_Trail_Color);
        // The second head is turned by 180 degrees and so flies the opposite way along the same
        // line.
        line.beta = &AddLineHead(root, 180, line.beta_Trail_Color);

        ParticleSettings muzzle = Flash({.size = 1.7f, .seconds = 0.25f});
        muzzle.playOnEnable = true;
        AddSystem(root, muzzle);
    }
}

void AddPieceEffects(EffectManager& effects) {
    // A faint ring shared by the jelly bear, the spiral and the donut. Each list takes its own
    // copy.
    const ParticleSettings pop = Shine("fx_ring", {.size = 1.1f, .seconds = 0.3f, .color = kWhite.WithAlpha(0.7f)});
    effects.PF_DefaultEffect = Effect("Item", BuildItemEffect);
    // Effects made of Shards() need ColorGroup, as their sheet holds every colour and the index
    // has to narrow it down. The spiral and the donut have crumbs of their own and get by with
    // Group.
    effects.PF_DefaultPiece =
        ColorGroup("Piece", {Afterimage(), Debris(Shards(), 0.33f, {.size = 1.3f, .seconds = 0.55f, .count = 6}),
                             Twinkles({.size = 0.9f, .seconds = 0.4f, .count = 3})});
    effects.PF_JellyBearEffect =
        ColorGroup("JellyBear", {pop, Debris(Shards(), 0.4f, {.size = 1.5f, .seconds = 0.7f, .count = 9}),
                                 Stars({.size = 1.5f, .seconds = 0.6f, .count = 5, .color = kGold})});
    effects.PF_TimeBombEffect =
        ColorGroup("TimeBomb", {Puffs({.size = 1, .seconds = 0.6f, .count = 5, .color = kDust}),
                                Debris(Shards(), 0.4f, {.size = 1.6f, .seconds = 0.7f, .count = 9}),
                                Sparks({.size = 1.6f, .seconds = 0.35f, .count = 8, .color = kGold})});
    effects.PF_SpiralEffect = Group("Spiral", {pop, Crumbs("spiral")});
    effects.PF_DonutEffect =
        Group("Donut", {pop, Crumbs("donut"), Confetti({.size = 1.2f, .seconds = 0.7f, .count = 7})});

    // The ring closes in within 0.22 seconds while the glow lasts 0.3, so the light outlives the
    // gathering a little.
    effects.PF_ItemSpecialEffect = Group(
        "Gather", {Shine("fx_glow", {.size = 1.2f, .seconds = 0.3f}), Implosion({.size = 1.2f, .seconds = 0.22f})});
    effects.PF_ItemChangeEffect = Group(
        "Change", {Shine("fx_rays", {.size = 2.2f, .seconds = 0.45f, .color = kGold}),
                   Flash({.size = 1.5f, .seconds = 0.25f}), Twinkles({.size = 1.6f, .seconds = 0.6f, .count = 7})});
    effects.PF_BonusItemChangeEffect =
        Group("Bonus", {Flash({.size = 1.6f, .seconds = 0.3f, .color = kGold}),
                        Swell("fx_ring", {.size = 1.4f, .seconds = 0.35f, .color = kGold}),
                        Stars({.size = 1.6f, .seconds = 0.65f, .count = 8, .color = kGold})});
}

void AddLayerEffects(EffectManager& effects) {
    // These three helpers fix size, time and count, so the layers differ by colour and crumbs and
    // stay alike in weight. Dust comes first in a list, to lie behind the crumbs.
    const auto dust = [](Color color) { return Puffs({.size = 0.8f, .seconds = 0.5f, .count = 4, .color = color}); };
    const auto glints = [](Color color) {
        return Twinkles({.size = 1.3f, .seconds = 0.55f, .count = 6, .color = color});
    };
    const auto ring = [](Color color) { return Swell("fx_ring", {.size = 1.3f, .seconds = 0.35f, .color = color}); };

    effects.PF_WaferEffect = Group("Wafer", {Crumbs("wafer", 8)});
    effects.PF_BreadEffect = Group("Bread", {dust(kFlour), Crumbs("bread")});
    effects.PF_IceCreamEffect = Group("IceCream", {dust(kIcing), Crumbs("ice_cream")});
    effects.PF_SteleHideEffect = Group("SteleCover", {dust(kDust), Crumbs("stone")});
    effects.PF_CakeEffect = Group("Cake", {dust(kFlour), Crumbs("cake"), glints(kGold)});
    effects.PF_S_TreeEffect = Group("Tree", {Crumbs("leaf"), glints(kLeaf)});
    effects.PF_JewelTreeEffect = Group("JewelTree", {ring(kGold), Crumbs("jewel", 7), glints(kWhite)});
    effects.PF_BottleEffect = Group("Bottle", {ring(kFrost), Crumbs("bottle", 12), glints(kWhite)});
    effects.PF_IceCageEffect =
        Group("Ice", {Flash({.size = 1.3f, .seconds = 0.2f, .color = kFrost}), Crumbs("ice", 11), glints(kFrost)});
    // Uses Debris directly because Crumbs has a fixed spread of 1.4: jam splashes less far, with
    // smaller bits and for a shorter time.
    effects.PF_JamEffect = Group(
        "Jam", {ring(kJam), Debris(SpriteFrames("crumb_jam"), 0.34f, {.size = 0.9f, .seconds = 0.5f, .count = 6})});
    effects.PF_CrackerEffect =
        ColorGroup("Cracker", {dust(kFlour), Debris(Shards(), 0.4f, {.size = 1.4f, .seconds = 0.7f, .count = 9})});
    // One system for each number of hits left: the last hit brings the whole cage down.
    effects.PF_LollyCageEffect = Group("Lolly", {Crumbs("lolly", 13), Crumbs("lolly", 8), Crumbs("lolly", 6)});
}

void AddBlasts(EffectManager& effects) {
    // The first list takes the bomb's colour; flour, blast and flash keep theirs. A cell is 0.72
    // wide, so the shock of 4.5 covers a little over six cells.
    effects.PF_BombEffect = TintedGroup(
        "Bomb",
        {Swell("fx_shock", {.size = 4.5f, .seconds = 0.45f}), Sparks({.size = 4.2f, .seconds = 0.5f, .count = 14}),
         Stars({.size = 3.6f, .seconds = 0.75f, .count = 9})},
        {Puffs({.size = 2.4f, .seconds = 0.6f, .count = 7, .delay = 0.05f, .color = kFlour}),
         Swell("fx_blast", {.size = 2.9f, .seconds = 0.34f}), Flash({.size = 3, .seconds = 0.16f})});
    // Pairs, so that each of the two bombs' colours gets one of each.
    effects.PF_BombBigEffect =
        TintedGroup("BigBomb",
                    {Swell("fx_shock", {.size = 7, .seconds = 0.55f, .color = kIcing}),
                     Swell("fx_shock", {.size = 5, .seconds = 0.5f, .delay = 0.14f, .color = kGold}),
                     Sparks({.size = 7.5f, .seconds = 0.6f, .count = 14, .color = kIcing}),
                     Sparks({.size = 6, .seconds = 0.6f, .count = 14, .delay = 0.1f, .color = kGold}),
                     Stars({.size = 6.5f, .seconds = 0.95f, .count = 10, .color = kIcing}),
                     Stars({.size = 4.5f, .seconds = 0.95f, .count = 10, .color = kGold})},
                    {Puffs({.size = 4, .seconds = 0.8f, .count = 10, .delay = 0.06f, .color = kFlour}),
                     Swell("fx_blast", {.size = 4, .seconds = 0.38f}), Flash({.size = 4.5f, .seconds = 0.18f})});
    // The soot starts 0.08 seconds late and lasts 1.2, so it is still there when the blast and the
    // sparks are gone. Being first in the list, it stays behind the fire.
    effects.PF_BigBrustEffect =
        Group("Explosion", {Puffs({.size = 5, .seconds = 1.2f, .count = 14, .delay = 0.08f, .color = kSoot}),
                            Swell("fx_shock", {.size = 8, .seconds = 0.6f, .color = kFire}),
                            Sparks({.size = 8, .seconds = 0.8f, .count = 24, .color = kGold}),
                            Swell("fx_blast", {.size = 4.6f, .seconds = 0.55f}), Flash({.size = 5, .seconds = 0.2f})});
    // The ring grows to 10 units, about 14 cells. The confetti lives longest, up to 1.5 seconds,
    // and so sets how long the whole effect takes.
    effects.PF_RainbowBigBrustEffect = Group(
        "RainbowBlast",
        {Shine("fx_rays", {.size = 6.5f, .seconds = 0.5f}), Swell("fx_rainbow_ring", {.size = 10, .seconds = 0.8f}),
         Confetti({.size = 7, .seconds = 1.5f, .count = 70}), Twinkles({.size = 6.5f, .seconds = 1, .count = 16}),
         Flash({.size = 4, .seconds = 0.22f})});
    effects.PF_SmokeEffect = Group("Smoke", {Puffs({.size = 2, .seconds = 0.65f, .count = 9})});

    // These four have no ParticleManager, so code that plays them has to go through their own
    // components.
    effects.PF_TwinLineEffect = Effect("TwinLine", BuildTwinLine);
    effects.PF_RainbowConvertEffect = Effect("Lightning", BuildLightning);
    effects.PF_GhostEffect = Effect("Ghost", BuildGhost);
    effects.PF_SignEffect = Effect("Sign", BuildSign);
}

}  // namespace

// The three steps fill different fields of the same manager, so none depends on another. A new
// effect needs both a template with its own name and an assignment in one of them.
void BuildEffectManager(SceneObject& object) {
    auto& effects = object.Add<EffectManager>();
    AddPieceEffects(effects);
    AddLayerEffects(effects);
    AddBlasts(effects);
}

}  // namespace marzipan
