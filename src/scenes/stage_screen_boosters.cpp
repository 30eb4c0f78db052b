#include "platform/scene/template.h"
#include "platform/tween/animator.h"
#include "scenes/stage_screen_parts.h"
#include "ui/ui_three_match.h"

// Each animation has the touched cell at its origin, and ends at the moment of impact, when the ability takes over.
namespace marzipan {
namespace {

constexpr int kBoosterDepth = 5;

/// Adds the clip, and a target mark that closes in on the cell while it plays.
void Animate(SceneObject& root, std::function<void(Sequence&)> build) {
    SceneObject& mark = Pane(root).Picture("mark_target").Object();
    SetDepth(root, kBoosterDepth);
    mark.Get<UISprite>()->depth = kBoosterDepth - 1;

    auto& animation = root.Add<Animation>();
    animation.playOnEnable = false;
    animation.clip = {[&mark, build = std::move(build)](Sequence& clip) {
        build(clip);
        mark.SetLocalScale(2);
        clip.Insert(0, Tweens::Scale(mark, 1, 0.25f));
    }};
}

/// Winds up and comes down, turning about its grip.
void BuildHammer(SceneObject& root) {
    const Pane grip = Pane(root).Group("Grip", {-98, 58});
    grip.Picture("booster_hammer_big", {.x = 52, .y = 52, .scale = 0.85f});
    Animate(root, [&hammer = grip.Object()](Sequence& clip) {
        hammer.SetLocalScale(0);
        hammer.SetLocalAngle(-10);
        clip.Append(Tweens::Scale(hammer, 1, 0.15f).SetEase(Ease::OutBack))
            .Append(Tweens::Rotate(hammer, 40, 0.25f).SetEase(Ease::OutCubic))
            .Append(Tweens::Rotate(hammer, -48, 0.1f).SetEase(Ease::InCubic))
            .AppendInterval(0.04f);
    });
}

/// Drops onto the cell, and swells red hot.
void BuildBomb(SceneObject& root) {
    const Pane body = Pane(root).Group("Body");
    UISprite& glow = body.Picture("glow", {.width = 220, .height = 220, .tint = kGlow});
    UISprite& picture = body.Picture("booster_bomb_big", {.y = 6, .scale = 0.58f});
    Animate(root, [&bomb = body.Object(), &glow, &picture](Sequence& clip) {
        bomb.SetLocalPosition(Vector2(0, 220));
        bomb.SetLocalScale(0);
        glow.color.a = 0;
        picture.color = kWhite;
        clip.Append(Tweens::LocalMoveY(bomb, 0, 0.38f).SetEase(Ease::OutBounce))
            .Join(Tweens::Scale(bomb, 1, 0.12f))
            .Append(Tweens::Scale(bomb, 1.5f, 0.28f).SetEase(Ease::InBack))
            .Join(Tweens::Fade(glow, 1, 0.28f))
            .Join(Tweens::Tint(picture, Color::Rgb(0xff7060), 0.07f).SetLoops(4, LoopType::Yoyo));
    });
}

/// A cloud gathers and darkens, and the bolt shoots down from it.
void BuildThunder(SceneObject& root) {
    constexpr float kCloudY = 170;
    const Pane pane(root);
    UISprite& flash = pane.Picture("glow", {.width = 260, .height = 260, .tint = kGlow});
    const Pane strike = pane.Group("Bolt", {0, kCloudY});
    strike.Picture("booster_lightning_big", {.x = 14, .y = -92});
    UISprite& cloud = pane.Picture("cloud_0", {.y = kCloudY + 10});
    Animate(root, [&flash, &bolt = strike.Object(), &cloud](Sequence& clip) {
        flash.color.a = 0;
        bolt.SetLocalScale(0);
        cloud.color = kWhite;
        cloud.Object().SetLocalScale(0);
        clip.Append(Tweens::Scale(cloud.Object(), 1, 0.2f).SetEase(Ease::OutBack))
            .Append(Tweens::Tint(cloud, Color::Rgb(0x9a8cd0), 0.2f))
            .Append(Tweens::Scale(bolt, 1, 0.1f).SetEase(Ease::InQuad))
            .Append(Tweens::Fade(flash, 1, 0.05f).SetLoops(3, LoopType::Yoyo));
    });
}

}  // namespace

void BuildBoosterScenes(UI_ThreeMatch& display) {
    display.PF_Cash_Hammer = Template::Register("stage/booster_hammer", BuildHammer);
    display.PF_Cash_Bomb = Template::Register("stage/booster_bomb", BuildBomb);
    display.PF_Cash_Thunder = Template::Register("stage/booster_lightning", BuildThunder);
}

}  // namespace marzipan
