/*
 * Puts together the world half of the main scene, with the match manager as its hub. That manager
 * is added first, because the background, the game field, the border and the cell template are
 * then written into its fields. The other managers get a child of `root` each.
 */
#include "scenes/playfield.h"

#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/board_templates.h"
#include "scenes/effect_templates.h"
#include "scenes/item_templates.h"

namespace marzipan {
namespace {

// Below 0, where the board's masks do not cut.
constexpr int kBackgroundDepth = -10;

// Sparkles that drift up over the picture; the stage controller spreads them over the view.
ParticleSettings Sparkles() {
    // The alpha begins and ends at 0, so that a sparkle fades in and out. At a rate of 3 and
    // lifetimes of 3 to 5, about 12 are alive at once.
    return {.sheet = {FindSprite("fx_sparkle"), FindSprite("fx_dot")},
            .rate = 3,
            .loop = true,
            .prewarm = true,
            .playOnEnable = true,
            .lifetime = {3, 5},
            .shape = ParticleSettings::Shape::Box,
            .direction = {80, 100},
            .speed = {0.1f, 0.3f},
            .sway = 0.1f,
            .size = {0.1f, 0.26f},
            .spin = {-30, 30},
            .alphaOverLife = {0, 0.7f, 0.7f, 0}};
}

void BuildBackground(SceneObject& object, MatchManager& match) {
    match.m_backSprite = SpriteFrames("bg_stage");
    match.m_Background = &object.Add<SpriteRenderer>();
    match.m_Background->depth = kBackgroundDepth;
    match.m_BackgroundParticle = &object.AddChild("Sparkles").Add<ParticleSystem>(Sparkles());
    // At -9, in front of the picture at -10 and still behind `kBehindBoardDepth`.
    match.m_BackgroundParticle->depth = kBackgroundDepth + 1;
}

}  // namespace

void BuildPlayfield(SceneObject& root) {
    auto& match = root.AddChild("MatchManager").Add<MatchManager>();
    root.AddChild("MissionManager").Add<MissionManager>();
    BuildPanelManager(root.AddChild("PanelManager"));
    BuildItemManager(root.AddChild("ItemManager"));
    BuildAbilityManager(root.AddChild("AbilityManager"));
    BuildEffectManager(root.AddChild("EffectManager"));
    BuildBackground(root.AddChild("Background"), match);

    SceneObject& field = root.AddChild("GameField");
    // Switched off before the border is added, so that the border comes into being below an
    // inactive object.
    field.SetActive(false);
    match.m_gameField = &field;
    match.m_border = &BuildBorder(field);
    match.m_cellTemplate = CellTemplate();
}

}  // namespace marzipan
