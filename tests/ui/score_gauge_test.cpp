#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "campaign/campaign.h"
#include "core/data_manager.h"
#include "engine/match_manager.h"
#include "platform/render/draw_list.h"
#include "platform/widgets/widgets.h"
#include "support/layout_probe.h"
#include "support/map_fixture.h"
#include "ui/ui_three_match.h"

// The score gauge's star markers as the display places them for a stage: apart, in the order in which their stars
// light, and inside the gauge's panel. They lie in layout units and are not written in any language, so one shape and
// one language show them all.

namespace marzipan {
namespace {

constexpr int kFreeStage = 2;
/// Layout units that two markers side by side may share where the screen rounds them to its pixels.
constexpr float kTolerance = 0.5f;

const SceneObject& GaugeBox(const UI_ThreeMatch& display) {
    return *display.m_scoreGauge->Object().Parent()->Parent();
}

/// Where on the gauge the marker of that star (0 to 2) of the stage loaded now stands when nothing crowds it: where the
/// star lights, within the room that the markers have.
float WhereItsStarLights(const UI_ThreeMatch& display, std::size_t star) {
    const Stage& stage = *MatchManager::Instance->m_CSD;
    const std::array<std::int64_t, 3> scores{stage.scoreStar1, stage.scoreStar2, stage.scoreStar3};
    const float fraction = static_cast<float>(scores[star]) / static_cast<float>(stage.scoreStar3);
    const UI_ThreeMatch::MarkerRoom& room = display.m_markerRoom;
    return std::clamp(display.m_scoreGauge->size.x * (std::clamp(fraction, 0.f, 1.f) - 0.5f), room.left, room.right);
}

/// Places the markers for the stage loaded now, and names what is wrong with them: each fault of ink (a marker over
/// another or over a text), a marker outside the panel, and two markers that overlap or stand out of their stars'
/// order. Stars of equal worth stand in their own order.
std::vector<std::string> MarkerFaults(UI_ThreeMatch& display) {
    display.ScoreUIInit();
    const SceneObject& box = GaugeBox(display);
    std::vector<std::string> faults = FindInkFaults(box);

    const std::vector<LayoutPart> parts = ProbeLayout(box);
    const auto rectOf = [&parts](const SceneObject* object) {
        const auto part = std::ranges::find(parts, object, &LayoutPart::object);
        return part == parts.end() ? std::optional<Rect>() : part->rect;
    };
    const std::optional<Rect> panel = rectOf(box.Find("panel"));
    if (!panel) return {"the gauge has no panel"};
    std::array<Rect, 3> stars{};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const std::optional<Rect> star = rectOf(display.m_scoreMarkers[i]->Find("star_empty"));
        if (!star) return {fmt::format("marker {} has no star", i + 1)};
        stars[i] = *star;
        if (!Covers(*panel, *star))
            faults.push_back(fmt::format("marker {} at {:.1f} leaves the panel", i + 1,
                                         display.m_scoreMarkers[i]->LocalPosition().x));
    }

    // A star worth more than the third lights with it; one worth less than nothing, at once.
    const Stage& stage = *MatchManager::Instance->m_CSD;
    const std::array<std::int64_t, 3> scores{stage.scoreStar1, stage.scoreStar2, stage.scoreStar3};
    std::array<std::size_t, 3> order{0, 1, 2};
    std::ranges::stable_sort(order, {}, [&](std::size_t star) {
        return std::clamp(scores[star], std::int64_t{0}, std::max(stage.scoreStar3, std::int64_t{0}));
    });
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Rect& before = stars[order[i - 1]];
        const Rect& after = stars[order[i]];
        if (after.min.x < before.max.x - kTolerance)
            faults.push_back(fmt::format("marker {} ends at {:.1f}, past the start of marker {} at {:.1f}",
                                         order[i - 1] + 1, before.max.x, order[i] + 1, after.min.x));
    }

    // They move apart no farther than they must: one that does not stand where its star lights stands a marker's
    // side from a neighbour.
    if (stage.scoreStar3 <= 0) return faults;
    const UI_ThreeMatch::MarkerRoom& room = display.m_markerRoom;
    const auto at = [&](std::size_t rank) { return display.m_scoreMarkers[order[rank]]->LocalPosition().x; };
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const float lights = WhereItsStarLights(display, order[rank]);
        const auto touches = [&](std::size_t other) {
            return std::abs(std::abs(at(other) - at(rank)) - room.side) < 0.01f;
        };
        if (std::abs(at(rank) - lights) > 0.01f && !(rank > 0 && touches(rank - 1)) &&
            !(rank + 1 < order.size() && touches(rank + 1)))
            faults.push_back(
                fmt::format("marker {} stands at {:.1f}, away from where its star lights at {:.1f} and "
                            "from its neighbours",
                            order[rank] + 1, at(rank), lights));
    }
    return faults;
}

using ScoreGaugeTest = MapFixture;

/// And where there is room, each stands where its star lights: the gauge of every stage looks as it always has.
TEST_F(ScoreGaugeTest, TheMarkersOfEveryStageStandApartInsideTheGaugesPanel) {
    OpenMap();
    driver.StartStage(kFreeStage);
    UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
    Stage& stage = *MatchManager::Instance->m_CSD;
    for (int number = 1; number <= kLastStage; ++number) {
        const std::unique_ptr<Stage> loaded = DataManager::LoadStage(number);
        ASSERT_TRUE(loaded) << "stage " << number;
        stage = *loaded;
        for (const std::string& fault : MarkerFaults(display)) ADD_FAILURE() << "stage " << number << ": " << fault;

        for (std::size_t i = 0; i < display.m_scoreMarkers.size(); ++i) {
            EXPECT_NEAR(display.m_scoreMarkers[i]->LocalPosition().x, WhereItsStarLights(display, i), 0.01f)
                << "stage " << number << ": marker " << i + 1 << " has moved from where its star lights";
        }
    }
}

/// The editor takes any star scores, and no stage of the campaign has these.
TEST_F(ScoreGaugeTest, TheMarkersOfAnyStarScoresStandApartInOrderInsideTheGaugesPanel) {
    struct Scores {
        std::int64_t first, second, third;
    };
    constexpr Scores kScores[] = {
        {900, 950, 1000},  // two stars close below the third
        {880, 940, 1000},
        {990, 995, 1000},  // closer still
        {0, 999, 1000},    // the first worth nothing, the second all but the third
        {1, 2, 1000},      // both close to nothing
        {0, 0, 1000},
        {500, 500, 1000},    // two equal
        {1000, 1000, 1000},  // three equal
        {1, 2, 3},           // a third worth little
        {0, 1, 1},
        {1, 1, 1},
        {700, 300, 1000},          // the second below the first
        {1500, 1200, 1000},        // both above the third
        {-200, 400, 1000},         // one below nothing
        {25'000, 25'100, 25'200},  // close, at the campaign's size
    };

    // A first stage without the third star's score: the markers stand as every stage starts, not where the scene
    // built them.
    OpenMap();
    std::unique_ptr<Stage> stage = DataManager::LoadStage(kFreeStage);
    ASSERT_TRUE(stage);
    stage->scoreStar1 = stage->scoreStar2 = stage->scoreStar3 = 0;
    driver.StartStage(*stage);
    UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
    for (const std::string& fault : MarkerFaults(display)) ADD_FAILURE() << "no third star's score: " << fault;

    Stage& current = *MatchManager::Instance->m_CSD;
    for (const Scores& scores : kScores) {
        current.scoreStar1 = scores.first, current.scoreStar2 = scores.second, current.scoreStar3 = scores.third;
        for (const std::string& fault : MarkerFaults(display))
            ADD_FAILURE() << scores.first << " / " << scores.second << " / " << scores.third << ": " << fault;
    }
}

}  // namespace
}  // namespace marzipan
