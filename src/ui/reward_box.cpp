/*
 * Times, draws and flies the gift box, and opens its window on a tap. Init decides by chance
 * whether the stage gets one, Update runs the delay, and PlayRewardBox draws the prize and starts
 * the flight. isPaly holds the timer still during a flight, and Count ends the flights at
 * MaxCount. m_CurrentReward points into the table's own list, so it must not outlive those rows.
 */
#include "ui/reward_box.h"

#include <algorithm>

#include "core/player_asset_manager.h"
#include "core/table_data_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_time.h"
#include "platform/system/random.h"
#include "services/firebase_manager.h"
#include "ui/tutorial_manager.h"
#include "ui/windows/ad_reward_window.h"

namespace marzipan {
namespace {

using Slot = AdRewardWindow::ItemType;

constexpr float kOffScreenX = 650;
constexpr float kLaneHeight = 200;
constexpr int kGoldRow = 0, kBoosterRow = 1;

Vector3 PointBeside(float x) {
    return {x, (Random::Value() - 0.5f) * kLaneHeight, 0};
}

/// A booster row names its booster by a number from 1 in its `kind`.
Slot SlotOf(const FreeBox* prize) {
    if (prize && prize->type == kGoldRow) return Slot::Gold;
    if (!prize || prize->type != kBoosterRow) return Slot::None;
    int number = 0;
    for (const char c : prize->kind) {
        // Digits are gathered from anywhere in the text, so "item3" gives 3 and slot 2. The bound
        // ends the gathering before a long number can overflow.
        if (c >= '0' && c <= '9' && number <= kBoosterKinds) number = number * 10 + (c - '0');
    }
    return number <= kBoosterKinds ? static_cast<Slot>(number - 1) : Slot::None;
}

}  // namespace

void RewardBox::Init() {
    const MatchManager* match = MatchManager::Instance;
    const bool lucky = Random::Range(0, 100) < Percentage;
    // A stage without a box starts at the limit, so Update returns at once. With Percentage at 7,
    // draws from 0 to 6 are lucky.
    Count = lucky && match && match->m_StageIndex >= MatchDefine::RewardBoxStageMin ? 0 : MaxCount;
    m_StartDelayTiem = Random::Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    ResetTime();
    m_ShaftObj->SetLocalPosition(Vector2(kOffScreenX, 0));
}

void RewardBox::Update() {
    if (isPaly || Count >= MaxCount) return;
    if (TutorialManager::Instance && TutorialManager::Instance->isTutorial) return;
    m_Time += Time::kStep;
    // The time runs on while the board is busy, so the box comes at the first rest after the
    // delay.
    if (m_Time > static_cast<float>(m_StartDelayTiem) && MatchManager::Instance->IsResting()) PlayRewardBox(false);
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
    // This hides the box and clears isPaly, so it has to come before both are set below.
    ResetTime();
    m_StartDelayTiem += m_ExtensionDelayTiem;
    m_RewardBoxObj->SetActive(true);
    isPaly = true;
    ++Count;
    ChooseCurrentReward(isMoveChoose);

    const Vector3 start = PointBeside(kOffScreenX);
    const Vector3 end = PointBeside(-kOffScreenX);
    const auto leg = static_cast<float>(VisibleTime);
    m_ShaftObj->SetLocalPosition(start);
    m_Sequence = Sequence(Object());
    // With legs of 7 seconds, the box reaches the middle at 7, hovers until 14 and is gone at 21.
    // The hover is the gap left by inserting the second move at 2 * leg.
    m_Sequence.Append(Tweens::LocalMove(*m_ShaftObj, (start + end) / 2.f, leg))
        .Insert(2 * leg, Tweens::LocalMove(*m_ShaftObj, end, leg))
        .OnComplete([this] {
            m_RewardBoxObj->SetActive(false);
            isPaly = false;
        });
    FirebaseManager::Instance->LogEvent_AdLocation(MatchManager::Instance->m_StageIndex, "RewardBox_Validate");
}

void RewardBox::ChooseCurrentReward(bool isMoveChoose) {
    std::vector<FreeBox>& rows = TableDataManager::Instance->m_FreeBoxlist;
    const auto weight = isMoveChoose ? &FreeBox::rate2 : &FreeBox::rate1;
    const auto sum = isMoveChoose ? &FreeBox::accumulateRate2 : &FreeBox::accumulateRate1;
    int total = 0;
    for (FreeBox& row : rows) row.*sum = total += row.*weight;

    const int draw = Random::Range(0, total);
    // Weights 5, 0 and 15 give sums 5, 5 and 20: draws 0 to 4 take the first row, 5 to 19 the
    // third, and the row of weight 0 is passed over. If no sum exceeds the draw, the last row is
    // taken.
    const auto won = std::ranges::find_if(rows, [&](const FreeBox& row) { return row.*sum > draw; });
    m_CurrentReward = won != rows.end() ? &*won : rows.empty() ? nullptr : &rows.back();
}

void RewardBox::OnRewardBoxClick() {
    // Hide leaves isPaly and the carrier's sequence alone, so the timer stays still until the
    // unseen flight is over.
    Hide();
    auto* window = WindowManager::Instance->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!window) return;
    window->SetItem(Localize(Text::RewardBoxTitle), Localize(Text::RewardBoxInfo), Slot::Gold, Slot::None,
                    Random::Range(1, PlayerAssetManager::REWARD_BOX_COIN + 1), 0, [](int, int, int) {});
    const Slot extra = SlotOf(m_CurrentReward);
    // Without a prize the extra slot is None, so the null pointer is not read.
    window->SetAdItem(extra, extra == Slot::None ? 0 : m_CurrentReward->reward);
}

void RewardBox::Close() {
    isPaly = false;
    Hide();
}

void RewardBox::ResetTime() {
    m_Sequence.Kill();
    Close();
}

void RewardBox::Hide() {
    for (ParticleSystem* shine : {Shine1, Shine2}) {
        if (shine) shine->Stop();
    }
    m_RewardBoxObj->SetActive(false);
    m_Time = 0;
}

}  // namespace marzipan
