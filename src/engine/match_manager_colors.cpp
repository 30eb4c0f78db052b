/*
 * Keeps the list of colours that random draws on a stage choose from, and bends it after repeated
 * failures. `StageSetting` fills the list, so it has to run before `CrazyLevelSetting`, which may
 * remove one colour and move another to the back. `GetRandomColor` relies on that order: an eased
 * draw leaves out whichever colour stands last.
 */
#include <algorithm>
#include <optional>

#include "core/game_manager.h"
#include "engine/match_manager.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

// Failures in a row from which one colour comes less often, and from which one is also taken out altogether.
constexpr int kFailuresToThinColor = 4;
constexpr int kFailuresToDropColor = 9;
constexpr int kEasingSteps = 10;

ColorType ColorNumber(int number) {
    return static_cast<ColorType>(number);
}

bool IsGoalColor(const Stage& stage, ColorType color) {
    return stage.isOrderNMission && std::ranges::any_of(stage.missionInfo, [&](const MissionInfo& goal) {
               return static_cast<int>(goal.kind) == static_cast<int>(color);
           });
}

bool OpensSomeLayer(const Stage& stage, ColorType color) {
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& layer : cell.listinfo) {
            if (IsColoredLayer(layer.paneltype) && ColorNumber(layer.defence) == color) return true;
        }
    }
    return false;
}

}  // namespace

void MatchManager::StageSetting(const Stage& stage) {
    m_AppearColor.clear();
    // Colour numbers start at 1, so flag 0 stands for colour 1.
    for (int i = 0; i < Stage::kColors; ++i) {
        if (stage.appearColor[i]) m_AppearColor.push_back(ColorNumber(i + 1));
    }
}

// Fewer colours make more matches, so a player who keeps failing quietly gets an easier board.
void MatchManager::CrazyLevelSetting() {
    m_CrazyColorProb = 0;
    const int failures = Progress().SSD_GetData(m_StageIndex)->m_failCnt;
    if (failures < kFailuresToThinColor) return;

    const auto spareColor = [this]() -> std::optional<ColorType> {
        for (int number = MatchDefine::MaxColor; number >= 1; --number) {
            if (TryCrazyLevelColor(ColorNumber(number))) return ColorNumber(number);
        }
        return std::nullopt;
    };
    // Dropping one colour still leaves at least `AppearColorMin`.
    if (failures >= kFailuresToDropColor && std::ssize(m_AppearColor) > MatchDefine::AppearColorMin) {
        if (const auto dropped = spareColor()) std::erase(m_AppearColor, *dropped);
    }
    // A colour just dropped is no longer in the list, so this search finds a different one or
    // none.
    if (const auto thinned = spareColor()) {
        // Four failures give 3, so 3 draws in 10 skip the last colour; from eleven on, every draw
        // does.
        m_CrazyColorProb = failures - 1;
        std::erase(m_AppearColor, *thinned);
        m_AppearColor.push_back(*thinned);
    }
}

// Goal colours and those named by a coloured layer are never eased, since the stage needs them.
bool MatchManager::TryCrazyLevelColor(ColorType color) const {
    return std::ranges::count(m_AppearColor, color) > 0 && !IsGoalColor(*m_CSD, color) &&
           !OpensSomeLayer(*m_CSD, color);
}

ColorType MatchManager::GetRandomColor() const {
    int choices = static_cast<int>(m_AppearColor.size());
    if (m_CrazyColorProb > 0 && Random::Range(0, kEasingSteps) < m_CrazyColorProb) --choices;
    return m_AppearColor[Random::Range(0, choices)];
}

void MatchManager::SetBonusTimeRandomColor() {
    m_AppearColor.clear();
    for (int number = MatchDefine::MaxColor; number >= 1; --number) m_AppearColor.push_back(ColorNumber(number));
    // Without this reset, draws could still skip the last entry, now colour 1.
    m_CrazyColorProb = 0;
}

}  // namespace marzipan
