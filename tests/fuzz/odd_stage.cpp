#include "fuzz/odd_stage.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <fmt/core.h>

#include "core/data/goal_groups.h"
#include "core/data/stage_validation.h"
#include "core/data_manager.h"
#include "core/saturate.h"
#include "playtest/bot.h"
#include "support/goal_of_any_kind.h"

namespace marzipan {
namespace {

constexpr int kPackagedStages = 300;
constexpr int kChangesInASeed = 24;

/// Makes one change to a stage, with no regard for sense.
class Vandal {
public:
    Vandal(Stage& stage, RandomStream random) : m_stage(stage), m_random(random) {}

    void Strike() {
        using Change = void (Vandal::*)(int cell);
        static constexpr Change kCellChanges[] = {&Vandal::AddLayer,    &Vandal::AddLayer, &Vandal::AlterLayer,
                                                  &Vandal::UpsetStack,  &Vandal::SetPiece, &Vandal::SetPiece,
                                                  &Vandal::SetFallSides};
        if (OneIn(3)) return AlterField();
        // Several cells, or the few moves of a play would rarely come near the change.
        const Change change = m_random.Pick(kCellChanges);
        const RandomStream alike = m_random;
        RandomStream places(m_random.Next());
        for (int count = places.Range(0, 8) == 0 ? places.Range(1, 200) : places.Range(1, 6); count > 0; --count) {
            m_random = alike;
            (this->*change)(places.Range(0, Stage::kCells));
        }
    }

private:
    bool OneIn(int chances) { return m_random.Range(0, chances) == 0; }

    void Spoil(bool& flag) { flag = !flag; }
    void Spoil(std::string&) {}

    template <std::signed_integral T>
    void Spoil(T& number) {
        constexpr T kMost = std::numeric_limits<T>::max();
        constexpr T kOdd[] = {0, 0, -1, -2, 81, 1000, kMost, kMost - 1, -kMost - 1};
        number = OneIn(2) ? m_random.Pick(kOdd) : m_random.Range(0, 9);
    }

    template <NamedEnum E>
    void Spoil(E& kind) {
        kind = m_random.Pick(MembersOf<E>());
    }

    template <class T, std::size_t N>
    void Spoil(std::array<T, N>& list) {
        Spoil(m_random.Pick(list));
        if (OneIn(3)) list.fill(T{m_random.Pick(list)});
    }

    template <class T>
    void Spoil(std::vector<T>& list) {
        if (OneIn(8)) return list.clear();
        if (!list.empty() && OneIn(2)) return Spoil(m_random.Pick(list));
        for (int count = m_random.Range(1, 6); count > 0; --count) Spoil(list.emplace_back());
    }

    template <JsonRecord T>
    void Spoil(T& record) {
        record.VisitFields([&](auto&... fields) { ((OneIn(4) ? void() : Spoil(fields)), ...); });
    }

    void AlterField() {
        // These decide most about a play, so they get more than their share.
        if (OneIn(4)) return OneIn(2) ? SetGoal() : Spoil(m_stage.missionInfo);
        if (OneIn(12)) return Spoil(m_stage.appearColor);
        const int first = m_random.Range(0, static_cast<int>(FieldNamesOf<Stage>().size()));
        // Neighbours belong together, like the four numbers of a spawn rule.
        const int last = first + m_random.Range(0, 5);
        int index = 0;
        m_stage.VisitFields(
            [&](auto&... fields) { ((index >= first && index <= last ? Spoil(fields) : void(), ++index), ...); });
    }

    /// A goal that a file could well hold, whatever the board has for it, and with its group switched on. Spoiling
    /// the list alone would rarely make one.
    void SetGoal() {
        MissionInfo goal = GoalOfAnyKind(m_random);
        Spoil(goal.count);
        std::vector<MissionInfo>& goals = m_stage.missionInfo;
        if (goals.empty() || OneIn(2)) {
            goals.push_back(goal);
        } else {
            m_random.Pick(goals) = goal;
        }
        if (bool* on = GoalSwitch(m_stage, goal.type)) *on = true;
    }

    void AddLayer(int cell) {
        PanelData layer{.defence = 1};
        Spoil(layer.paneltype);
        if (OneIn(2)) Spoil(layer.defence);
        if (OneIn(2)) Spoil(layer.value);
        std::vector<PanelData>& stack = m_stage.panels[cell].listinfo;
        const bool onTop = OneIn(2);
        stack.insert(onTop ? stack.end() : stack.begin(), layer);
    }

    void AlterLayer(int cell) {
        std::vector<PanelData>& stack = m_stage.panels[cell].listinfo;
        if (!stack.empty()) Spoil(OneIn(3) ? stack.back().value : stack.back().defence);
    }

    void UpsetStack(int cell) {
        std::vector<PanelData>& stack = m_stage.panels[cell].listinfo;
        if (stack.empty()) return;
        switch (m_random.Range(0, 4)) {
            case 0: return stack.clear();
            case 1: return void(stack.erase(stack.begin()));
            case 2: return stack.push_back(PanelData(stack.back()));
            default: return void(std::ranges::reverse(stack));
        }
    }

    void SetPiece(int cell) {
        if (!OneIn(4)) Spoil(m_stage.items[cell]);
        if (OneIn(2)) Spoil(m_stage.colors[cell]);
    }

    void SetFallSides(int cell) {
        if (m_stage.DropDirs.empty()) m_stage.CreateGravity();
        m_stage.isUseGravity = true;
        if (cell < std::ssize(m_stage.DropDirs)) Spoil(m_stage.DropDirs[cell]);
    }

    Stage& m_stage;
    RandomStream m_random;
};

/// Two colours make a valid stage, but nearly every refill matches again, and its cascade can go on for longer than a
/// play here waits; that would be the stage's nature, not a fault.
bool HasColorsToRest(const Stage& stage) {
    constexpr int kFewestColorsThatRest = 3;
    return std::ranges::count(stage.appearColor, true) >= kFewestColorsThatRest;
}

/// Food creators may feed the food exits, so that every food taken there brings the next, a second or so of play each,
/// until the move's spawn count or the food goals run out. Past a few dozen the move outlasts what a play here waits;
/// that too would be the stage's nature.
bool HasFoodToRest(const Stage& stage) {
    constexpr int kMostFoodInAMove = 50;
    int wanted = 0;
    for (const MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Food) wanted = SaturatedSum(wanted, std::max(goal.count, 0));
    }
    return std::min(stage.food_SpawnCnt, wanted) <= kMostFoodInAMove;
}

RandomStream TakeWord(std::string_view& recipe) {
    const std::string_view word = recipe.substr(0, kRecipeWordBytes);
    recipe.remove_prefix(word.size());
    std::uint64_t seed = 0;
    for (const unsigned char byte : word) seed = seed << 8 | byte;
    return RandomStream(seed);
}

}  // namespace

Stage OddStage(std::string_view recipe) {
    Stage stage = *DataManager::LoadStage(1 + TakeWord(recipe).Range(0, kPackagedStages));
    while (!recipe.empty()) {
        Stage changed = stage;
        Vandal(changed, TakeWord(recipe)).Strike();
        // As it would be read from a file, which leaves some fields out.
        if (!changed.isUseGravity) changed.DropDirs.clear();
        if (ValidateStage(changed).empty() && HasColorsToRest(changed) && HasFoodToRest(changed)) {
            stage = std::move(changed);
        }
    }
    return stage;
}

std::vector<std::string> OddStageSeeds() {
    std::vector<std::string> seeds(40, std::string(kRecipeWordBytes * (1 + kChangesInASeed), '\0'));
    RandomStream random;
    for (std::string& seed : seeds) std::ranges::generate(seed, [&] { return static_cast<char>(random.Next()); });
    return seeds;
}

void PlayMoves(Driver& driver, const Stage& stage, int moves) {
    // Before the start: a stage without goals is cleared there, and its bonus time turns every move left into a
    // piece, about a fifth of a second each. Limits of `moves` or less, zero and below among them, stay as they are.
    Stage shortened = stage;
    shortened.limit_Move = std::min(stage.limit_Move, moves);
    driver.StartStage(shortened);
    const PlayResult result = Bot(driver, Policy::Random).Solve();
    if (!result.reason.empty()) throw PlaytestError(fmt::format("{}: {}", NameOf(result.outcome), result.reason));
}

}  // namespace marzipan
