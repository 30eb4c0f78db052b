#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "core/object_pool.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "engine/match_manager.h"
#include "platform/scene/scene.h"
#include "platform/widgets/widgets.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"
#include "ui/widgets/ui_mask.h"

namespace marzipan {
namespace {

constexpr float kTalkBoxAwayX = 700;
constexpr float kSlideInSeconds = 0.15f;
/// Between the talk box and what it leaves in view, so that the two do not touch.
constexpr float kClearance = 4;
/// The least that the talk box shrinks to where the screen leaves it no room: its text stays easy to read.
constexpr float kSmallestTalkBox = 0.8f;

constexpr float kArrowDistance = 50;
constexpr float kArrowBob = 20;
constexpr float kArrowBobSeconds = 0.4f;

constexpr float kRimWidth = 10;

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

Rect Hull(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

Rect Moved(const Rect& rect, Vector2 offset) {
    return {rect.min + offset, rect.max + offset};
}

/// A rectangle of an object's own space, as seen from the space of `viewer`.
Rect RectIn(const SceneObject& viewer, const SceneObject& object, const Rect& local) {
    const auto seen = [&](Vector2 corner) {
        const Vector2 point(viewer.InverseTransformPoint(object.TransformPoint(Vector3(corner, 0))));
        return Rect{point, point};
    };
    return Hull(Hull(seen(local.min), seen(local.max)),
                Hull(seen({local.min.x, local.max.y}), seen({local.max.x, local.min.y})));
}

/// What a picture covers, as seen from the space of `viewer`.
Rect RectIn(const SceneObject& viewer, const UIWidget& widget) {
    return RectIn(viewer, widget.Object(), widget.LocalRect());
}

/// The spans of heights from `lowest` to `highest` that none of `blocked` reaches into.
std::vector<std::pair<float, float>> Gaps(float lowest, float highest, std::vector<std::pair<float, float>> blocked) {
    std::ranges::sort(blocked);
    std::vector<std::pair<float, float>> gaps;
    float from = lowest;
    for (const auto& [below, above] : blocked) {
        if (std::min(below, highest) > from) gaps.emplace_back(from, std::min(below, highest));
        from = std::max(from, above);
    }
    if (highest > from) gaps.emplace_back(from, highest);
    return gaps;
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

    PulsePieces(page);
    const Points touchPoints = ShowMarks(page);
    ShowTalkBox(page);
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
    TextBox->SetLocalX(static_cast<float>(left - right) * TextBoxShift);
    TalkLabel->SetText(Localize(*page.m_TextTableIndex));

    PlaceTalkBox(page, left ? -kTalkBoxAwayX : kTalkBoxAwayX);
    Tweens::LocalMoveX(*TalkBox, 0, kSlideInSeconds).SetEase(Ease::OutSine);
}

// The page's height for the box holds where the box covers nothing of the page and fits the screen, as on the screen
// that the interface is laid out for. Elsewhere the board lies higher or lower, and the box moves as little as it must.
// It stays wholly below the top bar, whose texts and gauge run across it, and clear of the boosters' counts. Where no
// span between all those is tall enough, it shrinks into the tallest, down to `kSmallestTalkBox`; only past that does
// it lie over the page's marks, and it covers what the player reads only where the screen is too short for it.
TutorialManager::TalkBoxPlace TutorialManager::FindTalkBoxPlace(const TutorialInfo& page) const {
    TalkBox->SetLocalScale(1);
    const Rect box = TalkBoxExtent();
    const Rect room = SafeRoom();
    using Spans = std::vector<std::pair<float, float>>;
    const auto block = [&box](Spans& spans, const Rect& rect) {
        if (rect.max.x > box.min.x && rect.min.x < box.max.x) spans.emplace_back(rect.min.y, rect.max.y);
    };
    // What the player reads on the bottom bar: each booster's count on its badge, or the plus badge in its place.
    Spans texts;
    const UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
    for (int booster = 0; booster < kBoosterKinds; ++booster) {
        for (const SceneObject* badge :
             {&display.m_cashItemLabels[booster]->Object(), display.m_cashItemPlus[booster]}) {
            for (const UIWidget* part : badge->GetAllInChildren<UIWidget>()) {
                if (part->Object().ActiveInHierarchy()) block(texts, Grown(RectIn(*Root, *part), kClearance));
            }
        }
    }
    Spans marksAndTexts = texts;
    for (const Rect& mark : m_marked) block(marksAndTexts, Grown(mark, kClearance));
    // The top bar's edge, or lower where its pictures hang below it, as the moves disc does.
    const SceneObject& topPoint = *UI_ThreeMatch::Instance->m_topPoint;
    float topBar = Root->InverseTransformPoint(topPoint.Position()).y;
    for (const UIWidget* part : topPoint.Parent()->GetAllInChildren<UIWidget>()) {
        if (part->Object().ActiveInHierarchy() && part->color.a > 0)
            topBar = std::min(topBar, RectIn(*Root, *part).min.y);
    }
    const float top = std::min(room.max.y, topBar - kClearance);

    const float wish = page.m_TalkBox_Hight;
    const auto fit = [&](const Spans& blocked) -> std::optional<TalkBoxPlace> {
        std::optional<TalkBoxPlace> best;
        std::pair<float, float> tallest{room.min.y, room.min.y};
        for (const auto& [from, to] : Gaps(room.min.y, top, blocked)) {
            if (to - from > tallest.second - tallest.first) tallest = {from, to};
            if (to - from < box.Size().y) continue;
            const float y = std::clamp(wish, from - box.min.y, to - box.max.y);
            if (!best || std::abs(y - wish) < std::abs(best->y - wish)) best = TalkBoxPlace{y, 1};
        }
        const float scale = (tallest.second - tallest.first) / box.Size().y;
        if (!best && scale >= kSmallestTalkBox) best = TalkBoxPlace{tallest.first - scale * box.min.y, scale};
        return best;
    };
    if (const auto place = fit(marksAndTexts)) return *place;
    if (const auto place = fit(texts)) return *place;
    return {std::clamp(wish, room.min.y - box.min.y, std::max(room.min.y - box.min.y, top - box.max.y)), 1};
}

void TutorialManager::PlaceTalkBox(const TutorialInfo& page, float x) {
    const TalkBoxPlace place = FindTalkBoxPlace(page);
    TalkBox->SetLocalScale(place.scale);
    TalkBox->SetLocalPosition(Vector2(x, place.y));
}

// Around the box's origin, as it rests in the middle: the box, and the character where it stands out.
Rect TutorialManager::TalkBoxExtent() const {
    const Vector2 origin(Root->InverseTransformPoint(TalkBox->Position()));
    std::optional<Rect> extent;
    for (const UIWidget* part : TalkBox->GetAllInChildren<UIWidget>()) {
        if (!part->Object().ActiveInHierarchy()) continue;
        const Rect rect = Moved(RectIn(*Root, *part), -origin);
        extent = extent ? Hull(*extent, rect) : rect;
    }
    return extent.value_or(Rect{});
}

// The part of the screen that no notch or system bar covers, in the root's space.
Rect TutorialManager::SafeRoom() const {
    const Camera& camera = Scene::Current().GetCamera(Layer::Interface);
    const Rect safe = Screen::SafeArea();
    const auto seen = [&](Vector2 pixel) { return Vector2(Root->InverseTransformPoint(camera.ScreenToWorld(pixel))); };
    return {seen(safe.min), seen(safe.max)};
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
        CutOut(rect, info.touch, info.outline, info.radius);
        if (info.touch) touchPoints.push_back(rect.Center());
        if (info.arrow) ShowArrow(rect, page.m_ArrowBottom);
    }
}

void TutorialManager::CutOut(const Rect& rect, bool takesTouches, std::string_view outline, float radius) {
    UIMask& mask = *ObjectPool::Instance->GetObject<UIMask>(PF_Mask, *Root);
    mask.Object().SetLocalScale(1);
    mask.Object().SetLocalPosition(Vector3(rect.min, 0));
    mask.size = rect.Size();
    mask.cornerRadius = radius;
    mask.createBoxCollider = takesTouches;
    mask.Build();
    List_Mask.push_back(&mask.Object());

    // The rim lies behind every square or rounded cut-out, so neighbouring ones share one outline. One round a part of
    // another shape darkens the corners of its hole round that shape, and has a rim of its own.
    SceneObject& square = *mask.Object().Find("spotlight");
    SceneObject& shaped = *mask.Object().Find("Outline");
    square.SetActive(outline.empty());
    shaped.SetActive(!outline.empty());
    const Vector3 middle(mask.size * 0.5f, square.LocalPosition().z);
    square.SetLocalPosition(middle);
    UISprite& squareRim = *square.Get<UISprite>();
    squareRim.SetSpriteName(radius > 0 ? "spotlight_rounded" : "spotlight");
    squareRim.size = mask.size + 2 * kRimWidth;
    shaped.SetLocalPosition(Vector3(Vector2(middle), shaped.LocalPosition().z));
    if (!outline.empty()) {
        UISprite& corners = *shaped.Find("Corners")->Get<UISprite>();
        corners.SetSpriteName(fmt::format("{}_corners", outline));
        corners.size = mask.size;
        UISprite& rim = *shaped.Find("Rim")->Get<UISprite>();
        rim.SetSpriteName(fmt::format("{}_ring", outline));
        rim.size = mask.size + 2 * kRimWidth;
    }
    m_marked.push_back(Grown(rect, kRimWidth));
}

void TutorialManager::ShowArrow(const Rect& target, bool below) {
    const float side = below ? -1 : 1;
    const float y = target.Center().y + side * (kArrowDistance + target.Size().y / 2);
    Arrow->SetActive(true);
    Arrow->SetLocalAngle(below ? 90 : 270);
    Arrow->SetLocalPosition(Vector2(target.Center().x, y));
    const Rect look = RectIn(*Root, *Arrow->GetInChildren<UIWidget>());
    m_marked.push_back(Hull(look, Moved(look, {0, side * kArrowBob})));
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
    const Rect look = RectIn(*Root, *Finger);
    if (touchPoints.size() < 2) return m_marked.push_back(look);
    m_marked.push_back(Hull(look, Moved(look, touchPoints[1] - touchPoints[0])));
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
    PlaceTalkBox(*CurrentInfo, TalkBox->LocalPosition().x);
}

void TutorialManager::ClearMarks() {
    Finger_Seq.Kill();
    for (SceneObject* pointer : {Arrow, &Finger->Object()}) pointer->SetActive(false);
    for (SceneObject* mask : std::exchange(List_Mask, {})) ObjectPool::Instance->Restore(*mask);
    m_marked.clear();
}

void TutorialManager::ClearPage() {
    for (SceneObject* object : {Root, Btn_Skip, Btn_Next}) object->SetActive(false);
    ClearMarks();
}

}  // namespace marzipan
