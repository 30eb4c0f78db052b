/*
 * Shows the goals, then starts the play once the window has gone. OnInit starts a timer that
 * closes the window by itself, and a click closes it sooner. AdView stops that timer and only
 * notes the reward; Mission_Pop, at the end of the closing clip, grants the moves and lets the
 * play begin.
 */
#include "ui/windows/mission_window.h"

#include "core/debug.h"
#include "core/table_data_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "ui/goal_item.h"

namespace marzipan {
namespace {

constexpr float kShowSeconds = 3;

void BeginPlay() {
    MatchManager::Instance->TutorialCheck();
    MatchManager::Instance->SetMatchState(MatchState::Playing);
}

}  // namespace

void MissionWindow::OnInit() {
    m_isReward = false;
    m_title->SetText(Localize(Text::MissionTitle));
    m_missionTxt->SetText(Localize(Text::MissionInfo));
    // A timer left from an earlier opening would close this one too soon.
    StopRoutine(m_autoClose);
    m_autoClose = StartRoutine(co_Click_MissionPop());
}

// With 2 goals and 4 entries the last two are hidden; goals beyond the entries are not shown.
// Without goals the offer is hidden too.
void MissionWindow::MissioninfoSetting(const std::vector<MissionInfo>& goals) {
    if (goals.empty()) Util::Debug::LogError("미션이 세팅되어 있지 않습니다.!");
    for (std::size_t i = 0; i < m_mission.size(); ++i) {
        SceneObject& entry = *m_mission[i];
        entry.SetActive(i < goals.size());
        if (i >= goals.size()) continue;
        entry.Get<UISprite>()->SetSpriteName(GoalItem::GetMissionSpriteName(goals[i].kind));
        entry.GetInChildren<UILabel>()->SetText(std::to_string(goals[i].count));
    }
    m_missionGrid->Reposition();
    m_adObject->SetActive(!goals.empty() && AdManager::Instance->IsAdRewardedReady());
}

Routine MissionWindow::co_Click_MissionPop() {
    co_await Seconds(kShowSeconds);
    // If an advertisement is on show when the time is up, the window waits for its end and then
    // stays another 3 seconds, so the goals can still be read.
    if (AdManager::Instance->IsShowAd) {
        while (AdManager::Instance->IsShowAd) co_await NextFrame();
        co_await Seconds(kShowSeconds);
    }
    Close();
}

void MissionWindow::Click_MissionPop() {
    if (!IsBusy()) Close();
}

void MissionWindow::AdView() {
    if (IsBusy()) return;
    // The advertisement may have gone since the offer was shown; the click then just closes the
    // window.
    if (!AdManager::Instance->IsAdRewardedReady()) return Close();
    StopRoutine(m_autoClose);
    ShowRewardedAd("InGame", [this] {
        m_isReward = true;
        Close();
    });
}

void MissionWindow::Mission_Pop() {
    Object().Get<Banner>()->Popup_pop();
    if (!m_isReward) return BeginPlay();
    // BeginPlay is handed on as a callback here, not called directly, so the start is left to
    // MoveAddCnt.
    MissionManager::Instance->MoveAddCnt(MissionManager::MoveAddType::Continue, kRewardMoves, BeginPlay);
}

}  // namespace marzipan
