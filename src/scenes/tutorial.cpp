#include "scenes/tutorial.h"

#include "platform/scene/template.h"
#include "platform/widgets/sprite_animation.h"
#include "scenes/kit/pane.h"
#include "scenes/tutorial_pages.h"
#include "ui/goal_item.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"
#include "ui/widgets/ui_mask.h"

namespace marzipan {
namespace {

constexpr Vector2 kTalkBoxSize{616, 236};
constexpr float kCharacterX = 232;
/// Between the text's box and the rim or the character, which leaves room for letters that reach past their advance.
constexpr float kTextRoom = 12;
constexpr int kTalkingFramesPerSecond = 5;

void BuildCutOut(SceneObject& root) {
    const UIMask& mask = root.Add<UIMask>();
    Pane(root).Picture("spotlight");
    // A cut-out round a part that is not square darkens the corners of its hole round the part's outline, in the
    // shade's colour and in front of the hole so that the hole does not cut them away, and rims that outline. Each
    // page names the outline's pictures; these are the round one's.
    const Pane outline = Pane(root).Group("Outline");
    outline.Object().SetLocalPosition({0, 0, -2 * mask.depth});
    outline.Picture("spotlight_round_corners", {.tint = kShade}).Object().name = "Corners";
    outline.Picture("spotlight_round_ring").Object().name = "Rim";
    outline.Object().SetActive(false);
}

SceneObject& AddCharacter(const Pane& box, bool onTheLeft) {
    UISprite& guide = box.Picture("guide_talk", {.x = onTheLeft ? -kCharacterX : kCharacterX, .y = 4, .scale = 0.62f});
    guide.flip.x = onTheLeft;
    auto& talking = guide.Object().Add<SpriteAnimation>();
    talking.framerate = kTalkingFramesPerSecond;
    for (const char mouth : std::string_view("o-o-oo-------")) {
        talking.frames.push_back(FindSprite(mouth == 'o' ? "guide_talk" : "guide_idle"));
    }
    return guide.Object();
}

void AddTalkBox(const Pane& front, TutorialManager& tutorial) {
    const Pane box = front.Group("TalkBox");
    box.Picture("talk_box", {.width = kTalkBoxSize.x, .height = kTalkBoxSize.y});
    tutorial.TalkBox = &box.Object();
    tutorial.Char_Left = &AddCharacter(box, true);
    tutorial.Char_Right = &AddCharacter(box, false);

    // The text takes the room between the rim and the character on the right; a page with the character on the left
    // mirrors it, and one without keeps it in the middle.
    const UISprite& guide = *tutorial.Char_Right->Get<UISprite>();
    const float roomLeft = kTalkBoxRim + kTextRoom - kTalkBoxSize.x / 2;
    const float roomRight = kCharacterX + guide.LocalRect().min.x - kTextRoom;
    tutorial.TextBoxShift = -(roomLeft + roomRight) / 2;
    const Pane speech = box.Group("Speech", {0, -14});
    tutorial.TextBox = &speech.Object();
    tutorial.TalkLabel = &speech.Label("Text", {.y = 56, .width = roomRight - roomLeft, .height = 122, .size = 28});
    const auto button = [&speech](std::string name, Hue style, Action onClick) {
        const ButtonOptions look{.style = style, .literal = "", .width = 200, .height = 64, .size = 28, .silent = true};
        SceneObject* object = speech.Button(std::move(name), look, std::move(onClick)).object;
        object->SetActive(false);
        return object;
    };
    tutorial.Btn_Next = button("Next", kGreen, [&tutorial] { tutorial.OnClick_Next(); });
    tutorial.Btn_Skip = button("Skip", kBlue, [&tutorial] { tutorial.OnClick_Skip(); });
}

void AddPointers(const Pane& front, TutorialManager& tutorial) {
    const Pane arrow = front.Group("Arrow");
    arrow.Picture("arrow").Object().SetLocalAngle(90);
    arrow.Object().SetActive(false);
    tutorial.Arrow = &arrow.Object();

    constexpr Vector2 kFingertip{0.31f, 0.96f};
    tutorial.Finger = &front.Picture("finger", {.scale = 0.8f});
    tutorial.Finger->pivot = kFingertip;
    tutorial.Finger->Object().SetActive(false);
}

SceneObject* ObjectOf(DisplayPart part, const UI_ThreeMatch& display) {
    switch (part) {
        case DisplayPart::Goals: return display.m_listGoalItem.front()->Object().Parent();
        case DisplayPart::Moves: return display.m_moveLabel->Object().Parent()->Parent();
        case DisplayPart::Score: return display.m_scoreLabel->Object().Parent();
        default: return display.m_cashItemCovers[static_cast<int>(part) - static_cast<int>(DisplayPart::Hammer)];
    }
}

}  // namespace

void BuildTutorial(SceneObject& overlay) {
    auto& tutorial = overlay.Add<TutorialManager>();
    tutorial.List_TutoInfo = TutorialPages();
    tutorial.TutorialItemUnlockStage = BoosterUnlockStages();
    tutorial.PF_Mask = Template::Register("tutorial/cut_out", BuildCutOut);

    const Pane root = Pane(overlay).Group("Page");
    root.Shade("TutorialShade");
    const Pane front = root.Raised("Front");
    AddTalkBox(front, tutorial);
    AddPointers(front, tutorial);
    root.Object().SetActive(false);
    tutorial.Root = &root.Object();

    UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
    for (const TutorialInfo& page : tutorial.List_TutoInfo) {
        for (const TargetInfo& target : page.List_MaskTarget) {
            display.List_Tutorial_Target.push_back(
                {page.m_Stage, page.m_Page, target.index, ObjectOf(static_cast<DisplayPart>(target.index), display)});
        }
    }
}

}  // namespace marzipan
