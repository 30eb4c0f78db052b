#include <algorithm>

#include "core/object_pool.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "engine/match_manager.h"
#include "platform/widgets/widgets.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"
#include "ui/widgets/ui_mask.h"

namespace marzipan {
namespace {

constexpr float kTalkBoxAwayX = 700;
constexpr float kSlideInSeconds = 0.15f;
constexpr float kRoomForCharacter = 66;

constexpr float kArrowDistance = 50;
constexpr float kArrowBob = 20;
constexpr float kArrowBobSeconds = 0.4f;

constexpr float kFingerZ = -10;
constexpr float kFingerSlideSeconds = 1;
constexpr float kFingerFadeSeconds = 0.2f;

constexpr float kButtonSpread = 120;
constexpr float kButtonY = -50;
constexpr int kMiddle = -1, kRight = 0, kLeft = 1;

void ShowButton(SceneObject& button, Text caption, int place) {
    button.SetActive(true);
    TutorialManager::SetBtnPostion(button, place);
    button.GetInChildren<UILabel>()->SetText(Localize(caption));
}

const SceneObject* FindTarget(const TutorialInfo& page, int index) {
    for (const TutorialTarget& target : UI_ThreeMatch::Instance->List_Tutorial_Target) {
        if (target.Stage == page.m_Stage && target.Page == page.m_Page && target.Index == index) return target.Obj;
    }
    return nullptr;
}

void PulsePieces(const TutorialInfo& page) {
    MatchManager& match = *MatchManager::Instance;
    std::vector<Item*> focus;
    for (const BoardInfo& info : page.List_MaskBoard) {
        const glm::ivec2 cell(info.coordinate);
        const Board* board = match.GetBoard(cell.x, cell.y);
        if (info.focus && board && board->m_item) focus.push_back(board->m_item);
    }
    if (!focus.empty()) match.FocusShow(focus);
}

}  // namespace

void TutorialManager::Tutorial_Set(const Pages& list_lnfo) {
    if (CurrentInfoIndex >= list_lnfo.size()) return Tutorial_Init(false);
    const TutorialInfo& page = *(CurrentInfo = list_lnfo[CurrentInfoIndex++]);
    isTutorial = isDirty = true;
    Root->SetActive(true);
    TouchedCount = static_cast<int>(std::ranges::count_if(page.List_MaskBoard, &BoardInfo::touch));

    ShowTalkBox(page);
    PulsePieces(page);
    const Points touchPoints = ShowMarks(page);
    ShowButtons(CurrentInfoIndex == list_lnfo.size(), !touchPoints.empty());

    if (page.List_Seed.empty()) return;
    Board::IsTutorialSeed = true;
    Board::ListSeed = page.List_Seed;
}

void TutorialManager::ShowTalkBox(const TutorialInfo& page) {
    TalkBox->SetActive(page.m_TextTableIndex.has_value());
    if (!page.m_TextTableIndex) return;
    SoundManager::Instance->PlayEffect("popup");
    const bool left = page.CharacterPosition == TutorialCharacterPosition::Left;
    const bool right = page.CharacterPosition == TutorialCharacterPosition::Right;
    Char_Left->SetActive(left);
    Char_Right->SetActive(right);
    TextBox->SetLocalX(static_cast<float>(left - right) * kRoomForCharacter);
    TalkLabel->SetText(Localize(*page.m_TextTableIndex));

    TalkBox->SetLocalPosition(Vector2(left ? -kTalkBoxAwayX : kTalkBoxAwayX, TalkBoxHeight(page)));
    Tweens::LocalMoveX(*TalkBox, 0, kSlideInSeconds).SetEase(Ease::OutSine);
}

float TutorialManager::TalkBoxHeight(const TutorialInfo& page) const {
    const float highest = Root->InverseTransformPoint(UI_ThreeMatch::Instance->m_topPoint->Position()).y;
    return std::min(page.m_TalkBox_Hight, highest);
}

// The cut-outs, the arrow and the finger. Returns the places that the player is to touch.
TutorialManager::Points TutorialManager::ShowMarks(const TutorialInfo& page) {
    Points touchPoints;
    ShowCells(page, touchPoints);
    ShowTargets(page, touchPoints);
    ShowFinger(touchPoints);
    return touchPoints;
}

void TutorialManager::ShowCells(const TutorialInfo& page, Points& touchPoints) {
    const Vector2 firstCell = Vector2(MatchManager::Instance->m_gameField->Position()) / kCellPitch;
    const Vector2 downwards{1, -1};
    for (const BoardInfo& info : page.List_MaskBoard) {
        const glm::ivec2 cell(info.coordinate);
        const Vector2 center = (firstCell + Vector2(cell) * downwards) * kCellSide + info.addPos * downwards;
        CutOut({center - kCellSide / 2, center + kCellSide / 2 + info.addSize}, true);
        if (info.touch) touchPoints.push_back(center);
    }
}

void TutorialManager::ShowTargets(const TutorialInfo& page, Points& touchPoints) {
    for (const TargetInfo& info : page.List_MaskTarget) {
        const SceneObject* target = info.type == UIType::ThreeMatch ? FindTarget(page, info.index) : nullptr;
        if (!target) continue;
        const Rect rect = Rect::Around(Vector2(Root->InverseTransformPoint(target->Position())) + info.pos, info.bound);
        CutOut(rect, info.touch);
        if (info.touch) touchPoints.push_back(rect.Center());
        if (info.arrow) ShowArrow(rect, page.m_ArrowBottom);
    }
}

void TutorialManager::CutOut(const Rect& rect, bool takesTouches) {
    UIMask& mask = *ObjectPool::Instance->GetObject<UIMask>(PF_Mask, *Root);
    mask.Object().SetLocalScale(1);
    mask.Object().SetLocalPosition(Vector3(rect.min, 0));
    mask.size = rect.Size();
    mask.createBoxCollider = takesTouches;
    mask.Build();
    List_Mask.push_back(&mask.Object());

    // The rim lies behind every cut-out, so neighbouring ones share one outline.
    UISprite& rim = *mask.Object().GetInChildren<UISprite>();
    constexpr float kRimWidth = 10;
    rim.size = mask.size + 2 * kRimWidth;
    rim.Object().SetLocalPosition(mask.size * 0.5f);
}

void TutorialManager::ShowArrow(const Rect& target, bool below) {
    const float side = below ? -1 : 1;
    const float y = target.Center().y + side * (kArrowDistance + target.Size().y / 2);
    Arrow->SetActive(true);
    Arrow->SetLocalAngle(below ? 90 : 270);
    Arrow->SetLocalPosition(Vector2(target.Center().x, y));
    Tweens::Kill(*Arrow);
    Tweens::LocalMoveY(*Arrow, y + side * kArrowBob, kArrowBobSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kForever, LoopType::Yoyo);
}

void TutorialManager::ShowFinger(const Points& touchPoints) {
    if (touchPoints.empty()) return;
    SceneObject& finger = Finger->Object();
    finger.SetActive(true);
    finger.SetLocalPosition(Vector3(touchPoints[0], kFingerZ));
    Finger->color = kWhite;
    if (touchPoints.size() < 2) return;
    Finger_Seq =
        Sequence(finger)
            .Append(Tweens::LocalMove(finger, {touchPoints[1], kFingerZ}, kFingerSlideSeconds).SetEase(Ease::Linear))
            .Append(Tweens::Fade(*Finger, 0, kFingerFadeSeconds))
            .SetLoops(kForever);
}

void TutorialManager::ShowButtons(bool isLastPage, bool asksForTouch) {
    if (isLastPage) {
        ShowButton(*Btn_Next, Text::TutorialDone, kMiddle);
    } else if (asksForTouch) {
        ShowButton(*Btn_Skip, Text::Skip, kMiddle);
    } else {
        ShowButton(*Btn_Next, Text::Next, kRight);
        ShowButton(*Btn_Skip, Text::Skip, kLeft);
    }
}

void TutorialManager::SetBtnPostion(SceneObject& obj, int index) {
    const float x = index == kMiddle ? 0 : index == kRight ? kButtonSpread : -kButtonSpread;
    obj.SetLocalPosition({x, kButtonY, -1});
}

Routine TutorialManager::RefitPage() {
    co_await EndOfFrame();  // by then the bars have followed the screen's edges
    if (!AwaitsPlayer()) co_return;
    ClearMarks();
    ShowMarks(*CurrentInfo);
    TalkBox->SetLocalY(TalkBoxHeight(*CurrentInfo));
}

void TutorialManager::ClearMarks() {
    Finger_Seq.Kill();
    for (SceneObject* pointer : {Arrow, &Finger->Object()}) pointer->SetActive(false);
    for (SceneObject* mask : std::exchange(List_Mask, {})) ObjectPool::Instance->Restore(*mask);
}

void TutorialManager::ClearPage() {
    for (SceneObject* object : {Root, Btn_Skip, Btn_Next}) object->SetActive(false);
    ClearMarks();
}

}  // namespace marzipan
