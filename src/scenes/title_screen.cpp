/*
 * Fills two interface objects: a splash whose logo grows in, and a title with a progress bar and a
 * play button. Each builder adds a controller component, makes the pictures through a Pane and
 * leaves pointers to them in the controller, so those objects must not be destroyed while it still
 * uses them. What is switched off at the end of a builder waits for other code to switch it on.
 */
#include "scenes/title_screen.h"

#include "core/ui_main.h"
#include "platform/tween/animator.h"
#include "scenes/kit/pane.h"

namespace marzipan {
namespace {

constexpr float kBarWidth = 440;
constexpr float kBarRim = 4;

SceneObject& AddPlayButton(Pane foot, UI_Main& title) {
    const ButtonOptions options{.text = Text::Play, .y = 110, .height = 104, .size = 48};
    SceneObject& button = *foot.Button("TitlePlay", options, [&title] { title.PlayClick(); }).object;
    auto& animator = button.Add<Animator>();
    animator.AddState("Idle", {[&button](Sequence&) { button.SetLocalScale(1); }});
    // Shrinks the button from the full size that Idle sets to nothing in 0.4 seconds; the
    // BUTTON_MOVE transition leads here from Idle.
    animator.AddState(
        "Leave", {[&button](Sequence& clip) { clip.Append(Tweens::Scale(button, 0.f, 0.4f).SetEase(Ease::InBack)); }});
    animator.AddTransition("Idle", "Leave", "BUTTON_MOVE");
    return button;
}

}  // namespace

void BuildSplashScreen(SceneObject& screen) {
    UISprite& logo = Pane(screen).Picture("studio_logo", {.y = 30});
    logo.Object().Add<Animation>().clip = {[&logo](Sequence& clip) {
        logo.color.a = 0;
        logo.Object().SetLocalScale(0.85f);
        clip.Append(Tweens::Scale(logo.Object(), 1.f, 0.35f).SetEase(Ease::OutBack)).Join(Tweens::Fade(logo, 1, 0.2f));
    }};
    logo.Object().SetActive(false);
    screen.Add<Splash>().googlelogo = &logo.Object();
}

void BuildTitleScreen(SceneObject& screen) {
    auto& title = screen.Add<UI_Main>();
    const Pane pane(screen);
    pane.Backdrop("bg_title");
    AddPulse(pane.Picture("title_logo", {.y = 300}).Object(), 1.03f, 1.2f);
    pane.Picture("guide_happy", {.x = 170, .y = -250, .scale = 0.85f});

    const Pane foot = pane.Anchored("Foot", ScreenAnchor::kBottom);
    title.Progress_barbg = &foot.Picture("bar_track", {.y = 110, .width = kBarWidth});
    // The track's rim of 4 stays visible at both ends, so the fill is 440 - 2 * 4 = 432 wide on
    // the same centre.
    title.Progress_bar = &foot.Picture("bar_fill", {.y = 110, .width = kBarWidth - 2 * kBarRim});
    title.Progress_bar->type = UISprite::Type::Filled;
    title.Porcess_txt = &foot.Label("Ready", {.text = Text::Ready, .y = 160, .width = kBarWidth, .ink = kSkyInk});
    // The start-up leaves the title by itself, and the button would lead past the consent.
    title.titelbtn = &AddPlayButton(foot, title);
    for (SceneObject* hidden : {&title.Progress_barbg->Object(), &title.Progress_bar->Object(),
                                &title.Porcess_txt->Object(), title.titelbtn}) {
        hidden->SetActive(false);
    }
}

}  // namespace marzipan
