// Leaderboards and achievements.
#include <array>

#include "core/game_manager.h"
#include "core/table_data_manager.h"
#include "platform/system/settings.h"
#include "services/gpgs_manager.h"

namespace marzipan {
namespace {

constexpr double kUnlocked = 100;

struct AchievementGroup {
    /// The number of its steps that are unlocked.
    int GameAchivenment::*counter;
    std::string_view idsSetting;
};

/// By `GameManager::Achivenment`.
constexpr std::array<AchievementGroup, 4> kGroups{{
    {&GameAchivenment::ClearStageIndex, "achievements.stageClear"},
    {&GameAchivenment::StarIndex, "achievements.stars"},
    {&GameAchivenment::ComboIndex, "achievements.combo"},
    {&GameAchivenment::ClearPointIndex, "achievements.score"},
}};

// The instance is tested first, since there may be no service object to ask.
bool IsSignedIn() {
    return GPGS_Manager::Instance && GPGS_Manager::Instance->IsAuthenticated();
}

/// Empty beyond the setting's list.
std::string IdAt(std::string_view setting, int position) {
    const std::vector<std::string> ids = Settings::Strings(setting);
    return position >= 0 && position < std::ssize(ids) ? ids[position] : std::string();
}

}  // namespace

// The enum's number is the position in the `leaderboards` list, so both must keep the same order.
// A board without an id is skipped.
void GameManager::GPGS_LeaderBoardUpdate(LeaderBoard type, int value) {
    if (!IsSignedIn()) return;
    const std::string id = IdAt("leaderboards", static_cast<int>(type));
    if (!id.empty()) GPGS_Manager::Instance->ReportScore(id, value);
}

void GameManager::GPGS_AchivenmentCompare(Achivenment type, int value) {
    if (!IsSignedIn()) return;
    const int group = static_cast<int>(type);
    const int unlocked = m_GameData->gameAchivenment.*kGroups.at(group).counter;
    int step = 0;
    for (const GPGSAchivement& row : TableDataManager::Instance->m_achivement) {
        // `step` counts only this group's rows, because `&&` stops at a row of another type. With
        // 2 steps unlocked, the group's rows 0 and 1 are passed over and row 2 is the first to be
        // compared with `value`. The return limits each call to one unlock, however high `value`
        // is.
        if (row.type == group && step++ >= unlocked && value >= row.value) return GPGS_AchivementUpdate(group);
    }
}

void GameManager::GPGS_AchivementUpdate(int type) {
    if (!IsSignedIn()) return;
    if (type >= 0 && type < std::ssize(kGroups)) {
        const AchievementGroup& group = kGroups[type];
        // The old count picks the id and then goes up: a counter of 2 reports the third id and
        // becomes 3. It goes up even where the list has no id at that place.
        const std::string id = IdAt(group.idsSetting, (m_GameData->gameAchivenment.*group.counter)++);
        if (!id.empty()) {
            GPGS_Manager::Instance->TestResetupPopups();
            GPGS_Manager::Instance->ReportProgress(id, kUnlocked);
        }
    }
    m_GameData->SaveData();
}

}  // namespace marzipan
