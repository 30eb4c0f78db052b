/*
 * Registers the pooled templates that the stage display spawns while a stage is played, and builds
 * the stage-clear overlay in place under the interface. The single entry point at the end stores
 * every template and object in the display, so the display holds the only handles kept here.
 * Templates are described by functions that fill an empty root: they add the pictures and text,
 * then a clip that animates them. Because a pooled object can play again after an earlier run has
 * changed it, the clips put back starting scales and alphas before they add tweens.
 */
#include <array>

#include "abilities/effects/captions.h"
#include "abilities/effects/restore_helpers.h"
#include "core/table_data_manager.h"
#include "platform/scene/template.h"
#include "platform/text/text_mesh.h"
#include "platform/tween/animator.h"
#include "scenes/effect_particles.h"
#include "scenes/stage_screen_parts.h"
#include "ui/combo_text.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

/// Pooled objects share one panel; these order them in it.
constexpr int kScoreDepth = 0, kFlightDepth = 1, kCaptionDepth = 10;

struct Praise {
    Text text;
    Ink ink;
};

// The order matters: BuildComboText pushes one caption per entry into text_ArchedText, so an
// entry's place here is its index there. Inserting or moving a line shifts which praise an index
// shows.
constexpr std::array<Praise, 6> kPraises{{
    {Text::PraiseWellDone, {Color::Rgb(0xc8ff7a), kGreen.dark}},
    {Text::PraisePerfect, {Color::Rgb(0x9fe6ff), kBlue.dark}},
    {Text::PraiseVictory, {Color::Rgb(0xffe14d), kOrange.dark}},
    {Text::PraiseFantastic, {Color::Rgb(0xffc2e2), kPink.dark}},
    {Text::PraiseAmazing, {Color::Rgb(0xebc4ff), kPurple.dark}},
    {Text::PraiseUnstoppable, {Color::Rgb(0xfff6c8), kRed.dark}},
}};

/// Gives the text mesh of its object one text, in the language of the moment when it is shown.
class MeshLocalization : public Component {
public:
    explicit MeshLocalization(Text id) : m_id(id) {}

    // Looking the text up on enabling, not on construction, lets a template built under one
    // language show the current one when it is next activated.
    void OnEnable() override { Object().Get<TextMesh>()->SetText(Localize(m_id)); }

private:
    Text m_id;
};

// Outline and shadow grow with the letters: at size 88 the outline is about 12.6 and the shadow
// about 6.3. An ink without an outline gets neither. The box is 1.4 times the size in height, and
// wrapping is off, so a long translation is not broken into a second line.
TextMesh& Headline(const Pane& pane, Text text, const Ink& ink, float size) {
    TextStyle style = Lettering(ink, size, {560, size * 1.4f});
    style.wrap = false;
    if (ink.outline) {
        style.outline = size / 7;
        style.shadow = size / 14;
    }
    SceneObject& object = pane.Group("Headline").Object();
    auto& mesh = object.Add<TextMesh>(style);
    object.Add<MeshLocalization>(text);
    return mesh;
}

// The scale drops to zero at the call, while the clip is being put together, not when the tween
// starts. An object inserted later in a clip, such as the guide at 0.05 s, is therefore hidden
// until its turn.
Tween SpringUp(SceneObject& object, float seconds) {
    object.SetLocalScale(0);
    return Tweens::Scale(object, 1, seconds).SetEase(Ease::OutBack);
}

// The settings are taken by value, so forcing playOnEnable leaves the caller's copy alone. The
// particles then start with the object that carries them, and need no call from a clip.
void Burst(const Pane& pane, ParticleSettings settings, Vector2 position = Vector2(0)) {
    settings.playOnEnable = true;
    AddParticles(pane, settings, position);
}

void BuildComboText(SceneObject& root) {
    auto& combo = root.Add<ComboText>();
    const Pane body = Pane(root).Group("Body", {0, 20});
    Burst(body, Particles::Shine("fx_rays", {.size = 6, .seconds = 0.9f, .color = kGlow.WithAlpha(0.7f)}));
    Burst(body, Particles::Stars({.size = 6.5f, .seconds = 0.9f, .count = 14, .color = Color::Rgb(0xffe14d)}));
    for (const Praise& praise : kPraises) {
        SceneObject& caption = Headline(body, praise.text, praise.ink, 88).Object();
        auto& arch = caption.Add<ArchedText>();
        arch.vertexCurve = {{0, 0, 1}, {0.5f, 0.25f}, {1, 0, -1}};  // a parabola
        arch.curveScale = 150;
        // All six captions overlap in the same place, so each starts inactive and one has to be
        // activated to be seen.
        caption.SetActive(false);
        combo.text_ArchedText.push_back(&arch);
    }
    // Springing the body rather than a caption moves the bursts and whichever caption is active
    // together, with no need to know which one it is.
    root.Add<Animation>().clip = {[&object = body.Object()](Sequence& clip) { clip.Append(SpringUp(object, 0.35f)); }};
    SetDepth(root, kCaptionDepth);
}

/// A band across the screen that unfolds, and fades together with its text.
void BuildBandCaption(SceneObject& root, Text text, const Ink& ink, float size) {
    const Pane pane(root);
    UISprite& band = pane.Picture("banner", {.width = kBandWidth, .height = 160});
    TextMesh& caption = Headline(pane, text, ink, size);
    root.Add<AniText>().Text = &caption;
    root.Add<Animation>().clip = {[&band, &caption](Sequence& clip) {
        // An earlier run leaves the band at alpha 0, so a reused object would stay invisible
        // without this reset. The band opens in 0.15 s while the text springs up in 0.3 s; the
        // fade runs from 1 s to 1.3 s, and the gap between is the time to read.
        band.color.a = 1;
        band.Object().SetLocalScale({1, 0, 1});
        clip.Append(Tweens::ScaleY(band.Object(), 1, 0.15f))
            .Join(SpringUp(caption.Object(), 0.3f))
            .Insert(1, Tweens::Fade(band, 0, 0.3f));
    }};
    SetDepth(root, kCaptionDepth);
}

void BuildMoveWarning(SceneObject& root) {
    constexpr float kPop = 0.35f, kHold = 1.1f, kWarningY = 190;
    // Low enough to stay clear of the top bar under a notch on the squattest screens.
    const Pane sign = Pane(root).Group("Sign", {0, kWarningY});
    sign.Picture("button_red", {.width = 500, .height = 96});
    sign.Label("Caption", {.text = Text::FewMoves, .y = 3, .width = 440, .size = 40, .ink = InkOn(kRed)});
    root.Add<Animation>().clip = {[&object = sign.Object()](Sequence& clip) {
        clip.Append(SpringUp(object, kPop))
            .AppendInterval(kHold)
            .Append(Tweens::Scale(object, 0, kPop).SetEase(Ease::InBack));
    }};
    // Equals the length of the clip: 0.35 up, 1.1 held and 0.35 down make 1.8 s. Both use the same
    // constants, so a new duration changes them together.
    root.Add<EffectRestore>().RestoreTime = 2 * kPop + kHold;
    SetDepth(root, kCaptionDepth);
}

void BuildStageClear(const Pane& overlay, UI_ThreeMatch& display) {
    const Pane clear = overlay.Raised("StageClear");
    // The stage's own scenery, at dusk, washes over the board.
    display.m_Background = &clear.Backdrop("bg_stage_0");
    display.m_Background->color = Color::Rgb(0x6a4aa8, 0.8f);
    display.m_BackSpriteName = {"bg_stage_0", "bg_stage_1", "bg_stage_2", "bg_stage_3", "bg_stage_4"};

    SceneObject& rays = clear.Picture("rays", {.y = 90, .scale = 2, .tint = kGlow}).Object();
    SceneObject& guide = clear.Picture("guide_happy", {.y = 130}).Object();
    const Pane title = clear.Group("Title", {0, -50});
    title.Picture("ribbon", {.width = 460, .height = 96});
    title.Label("Caption",
                {.text = Text::StageClear, .y = 5, .width = 330, .height = 64, .size = 46, .ink = InkOn(kPink)});
    for (const float x : {-170.f, 170.f}) {
        Burst(clear, Particles::Confetti({.size = 6, .seconds = 1.6f, .count = 40, .delay = 0.2f}), {x, 160});
    }

    // The overlay's own draw group carries the alpha, so a single fade covers scenery, rays, guide
    // and ribbon alike.
    DrawGroup& panel = *clear.Object().Group();
    const auto celebrate = [&panel, &rays, &guide, &ribbon = title.Object()](Sequence& clip) {
        // Everything fits in these 2 s: the panel fades in until 0.2, the ribbon grows from 0.15
        // to 0.55, and the fade out starts at 1.75. The ribbon zeroes its scale by hand because it
        // ends at 1.3, where SpringUp would stop at 1.
        constexpr float kLength = 2;
        panel.alpha = 0;
        ribbon.SetLocalScale(0);
        clip.Insert(0, Tweens::Fade(panel, 1, 0.2f))
            .Insert(0, Tweens::RotateBy(rays, -60, kLength).SetEase(Ease::Linear))
            .Insert(0.05f, SpringUp(guide, 0.4f))
            .Insert(0.15f, Tweens::Scale(ribbon, 1.3f, 0.4f).SetEase(Ease::OutBack))
            .Insert(kLength - 0.25f, Tweens::Fade(panel, 0, 0.25f));
    };
    clear.Object().Add<Animator>().AddState("Celebrate", {celebrate});
    clear.Object().SetActive(false);
    display.m_StageClear = &clear.Object();
}

}  // namespace

void BuildStageCaptions(const Pane& overlay, UI_ThreeMatch& display) {
    display.PF_GetMissionItem =
        Template::Register("stage/flying_goal", [](SceneObject& root) { root.Add<UISprite>().depth = kFlightDepth; });
    display.PF_ScoreText = Template::Register(
        "stage/score_text", [](SceneObject& root) { root.Add<UILabel>(Lettering(kSkyInk, 28)).depth = kScoreDepth; });
    // Each pair is a fill and its outline. Entries carry no key, so they are told apart by
    // position alone.
    display.m_ScoreTextSetting = {{kWhite, kPurple.dark},
                                  {Color::Rgb(0xffd0d6), kRed.dark},
                                  {Color::Rgb(0xfff08a), kOrange.dark},
                                  {Color::Rgb(0xd4ffa8), kGreen.dark},
                                  {Color::Rgb(0xc4ecff), kBlue.dark},
                                  {Color::Rgb(0xefd2ff), kPurple.dark},
                                  {Color::Rgb(0xffdcae), Color::Rgb(0x8f3400)}};

    display.PF_ComboText = Template::Register("stage/combo_text", BuildComboText);
    display.PF_MoveWarning = Template::Register("stage/move_warning", BuildMoveWarning);
    display.PF_ShufflingText = Template::Register(
        "stage/shuffling", [](SceneObject& root) { BuildBandCaption(root, Text::Shuffling, kBrownInk, 44); });
    display.PF_BonusTime = Template::Register("stage/bonus_time", [](SceneObject& root) {
        BuildBandCaption(root, Text::BonusTime, {Color::Rgb(0xffe14d), kPink.dark}, 68);
    });
    BuildStageClear(overlay, display);
}

}  // namespace marzipan
