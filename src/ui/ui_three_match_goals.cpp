/*
 * Shows the goals of a stage and flies a picture from the board to a goal's slot. The slot numbers
 * given out by `MissionInit` are the ones that updates and flights use later. Each flight takes a
 * pooled picture, may swell or shake it first, and then moves it along a curve frame by frame.
 * Since the pool may reuse a picture during any wait, the flight notes its life at the start and
 * checks it before going on.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/object_pool.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "engine/match_manager.h"
#include "platform/scene/game_time.h"
#include "platform/system/random.h"
#include "platform/widgets/widgets.h"
#include "services/firebase_manager.h"
#include "ui/bezier.h"
#include "ui/goal_item.h"
#include "ui/ui_three_match.h"
#include "ui/widgets/rattle.h"

namespace marzipan {
namespace {

// Speeds are the share of the whole way that a picture covers in one frame.
constexpr float kPlainSpeed = 0.025f;
constexpr float kSteleSpeed = 0.02f;
// Pictures of one batch spread out, as later ones start slower. A plain picture with sequence 3
// starts at 0.025 - 0.009 = 0.016; with sequence 9 it would be below zero and starts at 0, to be
// set moving by the gain alone.
constexpr float kSlowerPerPlace = 0.003f;
constexpr float kGainPerSecond = 0.01f;

constexpr float kSteleBend = 0.9f;  // in the interface camera's units

/// The way of one picture. `life` tells it from the next use of the pooled object.
struct Flight {
    SceneObject* picture;
    Life life;
    Vector3 start{0}, bend{0}, end{0};
    float speed = 0;
};

// Leaves `bend` and `end` at zero; the caller must fill both in before `Fly`. The start is where
// the picture stands now, so it must already be in place.
Flight BeginFlight(SceneObject& picture, float fullSpeed, int sequence) {
    return {.picture = &picture,
            .life = picture.CurrentLife(),
            .start = picture.Position(),
            .speed = std::max(fullSpeed - kSlowerPerPlace * static_cast<float>(sequence), 0.f)};
}

Routine Fly(Flight flight, Action completion) {
    // `t` is the share of the way covered, and the picture makes one full turn over it. If its
    // life ends early, the loop stops without restoring the picture or calling `completion`.
    for (float t = 0; !flight.life.Ended();) {
        flight.speed += kGainPerSecond * Time::kStep;
        t += flight.speed;
        flight.picture->SetLocalAngle(360 * t);
        flight.picture->SetPosition(Bezier::Bezier2(flight.start, flight.bend, flight.end, t));
        if (t > 1) {
            ObjectPool::Instance->Restore(*flight.picture);
            // The picture has gone back to the pool by now, so the completion must not rely on it.
            if (completion) completion();
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& goals) {
    const MatchManager& match = *MatchManager::Instance;
    FirebaseManager::Instance->LogScreen("ThreeMatch Screen ", match.m_StageIndex);
    // Word and number share a label, so that they change places in right-to-left text.
    m_stage->SetText(fmt::format("{} {}", Localize(Text::Stage), match.GetStageText()));

    // Goals beyond the number of slots are not shown, and slots beyond the number of goals stay
    // hidden.
    const int count = static_cast<int>(std::min(goals.size(), m_listGoalItem.size()));
    for (GoalItem* slot : m_listGoalItem) slot->Object().SetActive(false);
    for (int i = 0; i < count; ++i) {
        m_listGoalItem[i]->Object().SetActive(true);
        m_listGoalItem[i]->SetInfo(goals[i], i, count);
    }
}

void UI_ThreeMatch::MissionUpdate(int slot, const MissionInfo& goal) {
    m_listGoalItem[slot]->SetLabel(goal.count, false, true);
    SceneObject& object = m_listGoalItem[slot]->Object();
    Sequence(object).Append(Tweens::Scale(object, 1.2f, 0.1f)).Append(Tweens::Scale(object, 1, 0.05f));
}

UISprite& UI_ThreeMatch::TakeGoalPicture(std::string_view sprite, const SceneObject& target) {
    SceneObject& object = Take(PF_GetMissionItem);
    object.SetPosition(OverBoard(target.Position()));
    UISprite& picture = *object.Get<UISprite>();
    picture.SetSpriteName(sprite);
    // Follows the change of sprite, because the size is taken from the sprite now set.
    picture.UseSpriteSize();
    return picture;
}

Routine UI_ThreeMatch::GetMissionItemAnim(SceneObject* target, int slot, MissionKind kind, int sequence, bool scale,
                                          Action completion) {
    SceneObject& picture = TakeGoalPicture(GoalItem::GetMissionSpriteName(kind), *target).Object();
    // Taken before the wait below, so that `Fly` notices if the picture was given to another use
    // meanwhile.
    Flight flight = BeginFlight(picture, kPlainSpeed, sequence);
    flight.end = m_listGoalItem[slot]->Object().Position();
    flight.bend = {Random::Looks.Range(-1.f, 1.f), (flight.start.y + flight.end.y) / 2, 0.1f};
    if (scale) {
        Sequence(picture)
            .Append(Tweens::Scale(picture, 1.5f, 0.2f).SetEase(Ease::OutQuart))
            .Insert(0.5f, Tweens::Scale(picture, 1, 0.2f).SetEase(Ease::InQuart));
        // Lasts as long as the sequence, whose shrinking starts at 0.5 and takes 0.2 seconds, so
        // the flight begins at normal size.
        co_await Seconds(0.7f);
    }
    co_await Fly(flight, completion);
}

Routine UI_ThreeMatch::GetMissionItemAnim_Stele(SceneObject* target, int slot, MissionKind kind, int sequence,
                                                bool scale, int steletype, Action completion) {
    // The type picks the variant of the goal's sprite: 2 adds "_02" to its name.
    const std::string sprite = fmt::format("{}_0{}", GoalItem::GetMissionSpriteName(kind), steletype);
    SceneObject& picture = TakeGoalPicture(sprite, *target).Object();
    Flight flight = BeginFlight(picture, kSteleSpeed, sequence);

    if (scale) Tweens::Scale(picture, 1.3f, 0.2f);
    const Sequence shake = Rattle(picture);
    while (shake.IsActive()) co_await NextFrame();
    // `Fly` would check this too, but only after the scaling and the sound below, which would then
    // touch a picture that is no longer this flight's.
    if (flight.life.Ended()) co_return;
    if (scale) Tweens::Scale(picture, 1, 0.2f);
    SoundManager::Instance->PlayEffect("object_down");

    flight.end = m_listGoalItem[slot]->Object().Position();
    const Vector2 camera = Scene::Current().GetCamera(Layer::Interface).position;
    flight.bend = {camera + Vector2(kSteleBend, (flight.start.y + flight.end.y) / 2), 0};
    co_await Fly(flight, completion);
}

void UI_ThreeMatch::ClearMissionItemAnim() {
    // Inactive is free. They are not parked, since the pool may be gone when the scene ends.
    for (const auto& shown : m_objPanel->Children()) shown->SetActive(false);
}

}  // namespace marzipan
