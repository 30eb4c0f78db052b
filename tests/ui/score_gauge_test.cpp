#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "campaign/campaign.h"
#include "core/data_manager.h"
#include "engine/match_manager.h"
#include "platform/render/draw_list.h"
#include "platform/render/scene_painter.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene.h"
#include "platform/widgets/widgets.h"
#include "playtest/layout_probe.h"
#include "support/map_fixture.h"
#include "ui/ui_three_match.h"

// The score gauge of a stage as the painter draws it while the score rises through the display, as in play: where
// each star lights is how far the fill reaches along the track at that star's score. The star markers stand apart, in
// the order in which their stars light, inside the gauge's panel, and each where its star lights unless it must make
// room; every star that the score has reached shows lit. The gauge lies in layout units and is not written in any
// language, so one shape and one language show it all.

namespace marzipan {
namespace {

constexpr int kFreeStage = 2;
/// The gauge reckons in floats, which past this tell one point of score from the next no more.
constexpr std::int64_t kExactInFloat = std::int64_t{1} << 24;
constexpr std::size_t kStars = 3;
/// Layout units that two markers side by side may share where the screen rounds them to its pixels.
constexpr float kTolerance = 0.5f;
/// Layout units within which two drawn edges or places are one: the rounding of the painter's sums.
constexpr float kSamePlace = 0.05f;
/// Frames after a change of score by which its count-up, and the pop of each star that it lights, are over.
constexpr int kSettleFrames = Time::kFramesPerSecond;
/// A score at or past the third star's on every gauge here. It stays below the highest int, which the count-up's floats
/// round past.
constexpr int kHighScore = 2'000'000'000;

using StarScores = std::array<std::int64_t, kStars>;

StarScores ScoresOf(const Stage& stage) {
    return {stage.scoreStar1, stage.scoreStar2, stage.scoreStar3};
}

/// Whether the gauge is full from the first point: then every star lights with it.
bool FullAtOnce(const StarScores& scores) {
    return scores[2] <= 0;
}

/// The score at which a star lights as the score rises: a star worth more than the third lights with it, and one
/// worth nothing or less with the first point, which is 0 here.
std::int64_t LightingScore(const StarScores& scores, std::size_t star) {
    return FullAtOnce(scores) ? 0 : std::clamp(scores[star], std::int64_t{0}, scores[2]);
}

/// The bounds of what the painter drew of `sprite` with its middle inside `area`, in layout units: none if nothing.
std::optional<Rect> DrawnOf(const DrawList& list, const Sprite& sprite, const Rect& area) {
    const float unit = PixelsPerLayoutUnit();
    std::optional<Rect> drawn;
    for (const DrawList::Shape& shape : list.shapes) {
        if (shape.material.texture != sprite.page || shape.vertexCount == 0) continue;
        const Vertex* const first = &list.vertices[static_cast<std::size_t>(shape.firstVertex)];
        Rect texels{first->texel, first->texel};
        for (const Vertex* vertex = first; vertex != first + shape.vertexCount; ++vertex)
            texels = {glm::min(texels.min, vertex->texel), glm::max(texels.max, vertex->texel)};
        const Rect rect{shape.bounds.min / unit, shape.bounds.max / unit};
        if (!Covers(sprite.texels, texels) || !area.Contains(rect.Center())) continue;
        drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
    }
    return drawn;
}

bool Meet(float a, float b) {
    return std::abs(a - b) <= kSamePlace;
}

/// A lit star is drawn over its marker's empty one, just covering it.
bool SameRect(const Rect& a, const Rect& b) {
    return Meet(a.min.x, b.min.x) && Meet(a.min.y, b.min.y) && Meet(a.max.x, b.max.x) && Meet(a.max.y, b.max.y);
}

const SceneObject& GaugeBox(const UI_ThreeMatch& display) {
    return *display.m_scoreGauge->Object().Parent()->Parent();
}

const Sprite& SpriteOf(const SceneObject& object) {
    return *object.Get<UISprite>()->sprite;
}

/// Names each marker out of its place: one that leaves the panel, and two that overlap. In the order in which their
/// stars light, stars that light together in their own, each stands after the one before; and one that stands away
/// from where its star lights touches, on that side, a neighbour or the panel's edge that keeps it away. Where the
/// gauge is full from the first point, its stars light together wherever their markers stand, which need only keep
/// apart; `lights` is none.
std::vector<std::string> MarkerFaults(const std::array<Rect, kStars>& sockets, const Rect& panel,
                                      const StarScores& scores,
                                      const std::optional<std::array<float, kStars>>& lights) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < kStars; ++i) {
        if (!Covers(panel, sockets[i]))
            faults.push_back(fmt::format("marker {} at {:.1f} leaves the panel", i + 1, sockets[i].Center().x));
    }

    std::array<std::size_t, kStars> order{0, 1, 2};
    if (lights) {
        std::ranges::stable_sort(order, {}, [&](std::size_t star) { return LightingScore(scores, star); });
    } else {
        std::ranges::sort(order, {}, [&](std::size_t star) { return sockets[star].min.x; });
    }
    for (std::size_t i = 1; i < kStars; ++i) {
        const Rect& before = sockets[order[i - 1]];
        const Rect& after = sockets[order[i]];
        if (after.min.x < before.max.x - kTolerance)
            faults.push_back(fmt::format("marker {} ends at {:.1f}, past the start of marker {} at {:.1f}",
                                         order[i - 1] + 1, before.max.x, order[i] + 1, after.min.x));
    }
    if (!lights) return faults;

    // They move apart no farther than they must.
    for (std::size_t rank = 0; rank < kStars; ++rank) {
        const Rect& socket = sockets[order[rank]];
        const float lit = (*lights)[order[rank]];
        if (Meet(socket.Center().x, lit)) continue;
        const bool kept =
            lit > socket.Center().x
                ? (rank + 1 < kStars && Meet(sockets[order[rank + 1]].min.x, socket.max.x)) ||
                      Meet(socket.max.x, panel.max.x)
                : (rank > 0 && Meet(sockets[order[rank - 1]].max.x, socket.min.x)) || Meet(socket.min.x, panel.min.x);
        if (!kept)
            faults.push_back(
                fmt::format("marker {} stands at {:.1f}, away from where its star lights at {:.1f}, "
                            "and touches no neighbour nor the panel's edge on that side",
                            order[rank] + 1, socket.Center().x, lit));
    }
    return faults;
}

/// What the gauge of the stage loaded now shows as it starts and as its score rises, measured on the screen, in
/// layout units from its lower left corner.
struct GaugeReport {
    /// One line for each fault.
    std::vector<std::string> faults;
    /// Each marker's middle along the screen, and where its star lights: how far the fill reaches at that star's
    /// score. Where the gauge is full from the first point no star lights anywhere of its own, and there are none.
    std::optional<std::array<float, kStars>> middles, lights;
};

/// Starts the stage's gauge afresh, as every stage starts, and drives the score through the display up through each
/// star's score to past the third's, as play does. Names each fault of ink in the gauge, at the start and once all is
/// lit; at each score a star that is not shown lit where the score has reached its own, or is before; a full fill that
/// leaves the end of its track bare; and each marker out of its place (see `MarkerFaults`).
GaugeReport MeasureGauge(Driver& driver, UI_ThreeMatch& display) {
    display.ScoreUIInit();
    display.ScoreUpdate(0);
    const SceneObject& box = GaugeBox(display);
    GaugeReport report{.faults = FindInkFaults(box)};
    std::vector<std::string>& faults = report.faults;

    const std::vector<LayoutPart> parts = ProbeLayout(box);
    const auto rectOf = [&parts](const SceneObject* object) {
        const auto part = std::ranges::find(parts, object, &LayoutPart::object);
        return part == parts.end() ? std::optional<Rect>() : part->rect;
    };
    const std::optional<Rect> panel = rectOf(box.Find("panel"));
    if (!panel) return {{"the gauge has no panel"}};
    std::array<Rect, kStars> sockets{};
    for (std::size_t i = 0; i < kStars; ++i) {
        const std::optional<Rect> socket = rectOf(display.m_scoreMarkers[i]->Find("star_empty"));
        if (!socket) return {{fmt::format("marker {} has no empty star", i + 1)}};
        sockets[i] = *socket;
    }

    // The score rises through each star's score, a point short of it first, then far past the third's.
    const StarScores scores = ScoresOf(*MatchManager::Instance->m_CSD);
    if (scores[2] > kHighScore) return {{"the third star is worth more than the test's high score"}};
    std::vector<std::int64_t> drives{kHighScore};
    for (std::size_t i = 0; i < kStars; ++i) {
        const std::int64_t lighting = std::max(LightingScore(scores, i), std::int64_t{1});
        drives.push_back(lighting);
        if (lighting > 1 && lighting <= kExactInFloat) drives.push_back(lighting - 1);
    }
    std::ranges::sort(drives);
    drives.erase(std::ranges::unique(drives).begin(), drives.end());

    const Sprite& track = SpriteOf(*box.Find("gauge_track"));
    const Sprite& fill = *display.m_scoreGauge->sprite;
    const Sprite& star = SpriteOf(*display.m_stars[0]);
    std::array<float, kStars> lights{};
    std::optional<float> fillStart;
    DrawList list;
    for (const std::int64_t score : drives) {
        display.ScoreUpdate(static_cast<int>(score));
        driver.Wait(kSettleFrames);
        ScenePainter().Paint(Scene::Current(), list);
        const std::optional<Rect> drawnTrack = DrawnOf(list, track, *panel);
        const std::optional<Rect> drawnFill = DrawnOf(list, fill, *panel);
        if (!drawnTrack || !drawnFill) {
            faults.push_back(
                fmt::format("at a score of {} the gauge's {} is not drawn", score, drawnTrack ? "fill" : "track"));
            return report;
        }
        if (!fillStart) {
            fillStart = drawnFill->min.x;
            // The markers stand on the track, across its middle.
            for (std::size_t i = 0; i < kStars; ++i) {
                if (!Meet(sockets[i].Center().y, drawnTrack->Center().y))
                    faults.push_back(
                        fmt::format("marker {} stands at a height of {:.1f}, off the track's middle at "
                                    "{:.1f}",
                                    i + 1, sockets[i].Center().y, drawnTrack->Center().y));
            }
        }

        for (std::size_t i = 0; i < kStars; ++i) {
            const std::optional<Rect> lit = DrawnOf(list, star, sockets[i]);
            const bool reached = LightingScore(scores, i) <= score;
            if (lit.has_value() != reached) {
                faults.push_back(fmt::format("at a score of {}, star {} (worth {}) {}", score, i + 1, scores[i],
                                             reached ? "is not shown lit" : "is lit already"));
            } else if (lit && !SameRect(*lit, sockets[i])) {
                faults.push_back(
                    fmt::format("at a score of {}, star {} is lit from {:.1f} to {:.1f}, not over its "
                                "marker from {:.1f} to {:.1f}",
                                score, i + 1, lit->min.x, lit->max.x, sockets[i].min.x, sockets[i].max.x));
            }
            if (LightingScore(scores, i) == score) lights[i] = drawnFill->max.x;
        }

        // The fill stands in the middle of its track, which shows round it as a rim.
        if (score >= scores[2] && !Meet(drawnTrack->max.x - drawnFill->max.x, drawnFill->min.x - drawnTrack->min.x))
            faults.push_back(
                fmt::format("at a score of {} the full gauge's fill ends at {:.1f}, in a track from "
                            "{:.1f} to {:.1f} where it starts at {:.1f}",
                            score, drawnFill->max.x, drawnTrack->min.x, drawnTrack->max.x, drawnFill->min.x));
    }
    for (const std::string& fault : FindInkFaults(box)) faults.push_back("all lit: " + fault);

    std::array<float, kStars> middles{};
    for (std::size_t i = 0; i < kStars; ++i) {
        // One that lights with the first point lights where the fill starts.
        if (LightingScore(scores, i) == 0) lights[i] = *fillStart;
        middles[i] = sockets[i].Center().x;
    }
    if (!FullAtOnce(scores)) report.middles = middles, report.lights = lights;
    for (std::string& fault : MarkerFaults(sockets, *panel, scores, report.lights)) faults.push_back(std::move(fault));
    return report;
}

using ScoreGaugeTest = MapFixture;

/// And where there is room, each stands where its star lights: the gauge of every stage looks as it always has.
TEST_F(ScoreGaugeTest, TheStarsOfEveryStageLightWhereTheirMarkersStandApartInsideTheGaugesPanel) {
    OpenMap();
    driver.StartStage(kFreeStage);
    UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
    Stage& stage = *MatchManager::Instance->m_CSD;
    for (int number = 1; number <= kLastStage; ++number) {
        const std::unique_ptr<Stage> loaded = DataManager::LoadStage(number);
        ASSERT_TRUE(loaded) << "stage " << number;
        stage = *loaded;
        const GaugeReport gauge = MeasureGauge(driver, display);
        for (const std::string& fault : gauge.faults) ADD_FAILURE() << "stage " << number << ": " << fault;
        ASSERT_TRUE(gauge.lights) << "stage " << number;
        for (std::size_t i = 0; i < kStars; ++i) {
            EXPECT_NEAR((*gauge.middles)[i], (*gauge.lights)[i], kSamePlace)
                << "stage " << number << ": marker " << i + 1 << " has moved from where its star lights";
        }
    }
}

/// The editor and validation take any star scores, and no stage of the campaign has these.
TEST_F(ScoreGaugeTest, TheStarsOfAnyScoresLightWhereTheirMarkersStandApartInOrderInsideTheGaugesPanel) {
    constexpr StarScores kScores[] = {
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
        {700, 300, 1000},                               // the second below the first
        {1500, 1200, 1000},                             // both above the third
        {-200, 400, 1000},                              // one below nothing
        {25'000, 25'100, 25'200},                       // close, at the campaign's size
        {25'000, 25'001, 25'002},                       // a point apart
        {1'000'000'000, 1'500'000'000, 2'000'000'000},  // as high as play's scores go
        {1'999'999'000, 1'999'999'500, 2'000'000'000},  // and close there
        {0, 0, 0},                                      // a third worth nothing: full from the first point
        {100, 200, 0},
        {-300, -200, -100},  // a third worth less than nothing
    };

    // A first stage without the third star's score: the markers stand as every stage starts, not where the scene
    // built them.
    OpenMap();
    std::unique_ptr<Stage> stage = DataManager::LoadStage(kFreeStage);
    ASSERT_TRUE(stage);
    stage->scoreStar1 = stage->scoreStar2 = stage->scoreStar3 = 0;
    driver.StartStage(*stage);
    UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
    for (const std::string& fault : MeasureGauge(driver, display).faults)
        ADD_FAILURE() << "no third star's score: " << fault;

    Stage& current = *MatchManager::Instance->m_CSD;
    for (const StarScores& scores : kScores) {
        current.scoreStar1 = scores[0], current.scoreStar2 = scores[1], current.scoreStar3 = scores[2];
        for (const std::string& fault : MeasureGauge(driver, display).faults)
            ADD_FAILURE() << scores[0] << " / " << scores[1] << " / " << scores[2] << ": " << fault;
    }
}

}  // namespace
}  // namespace marzipan
