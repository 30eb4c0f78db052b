#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <gmock/gmock.h>

#include "board/board.h"
#include "core/data/table_rows.h"
#include "core/game_manager.h"
#include "core/table_data_manager.h"
#include "engine/match_manager.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/widgets.h"
#include "playtest/driver.h"
#include "playtest/layout_probe.h"
#include "scenes/tutorial.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"
#include "ui/widgets/ui_mask.h"

namespace marzipan {
namespace {

/// A screen in portrait, with or without the bands, in pixels, that a notch and a gesture bar keep for themselves.
struct Shape {
    int width, height;
    int topBand = 0, bottomBand = 0;

    std::string Name() const {
        if (topBand == 0 && bottomBand == 0) return fmt::format("{}x{}", width, height);
        return fmt::format("{}x{}Bands{}And{}", width, height, topBand, bottomBand);
    }
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.Name(); }
};

/// From 3:4 to 9:21.
constexpr std::array kSizes{std::pair(768, 1024),  std::pair(480, 854),   std::pair(640, 1136),  std::pair(1080, 1920),
                            std::pair(1080, 2400), std::pair(1125, 2436), std::pair(1080, 2520), std::pair(1440, 3200)};

/// Each size bare and with the bands of a notch and a gesture bar, and a tall phone under a deep and a shallow notch.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    for (const auto& [width, height] : kSizes) {
        shapes.push_back({width, height});
        shapes.push_back({width, height, height * 4 / 100, height * 2 / 100});
    }
    for (const int notch : {110, 60}) shapes.push_back({1080, 2340, notch});
    return shapes;
}

/// A rectangle on the screen, in pixels, and what it shows.
struct Part {
    std::string name;
    Rect rect;
};

/// Pixels that rounding may add or take.
constexpr float kTolerance = 0.5f;
/// Layout units between the ink of the lesson and the character, or the talk box's rim: as much as the layout check
/// asks beside a picture.
constexpr float kTextMargin = 8;

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

Rect Hull(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Where a rectangle of an object's own space shows on the screen.
Rect OnScreen(const SceneObject& object, const Rect& local) {
    const Camera& camera = Scene::Current().GetCamera(Layer::Interface);
    std::optional<Rect> seen;
    for (const Vector2 corner :
         {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
        const Vector2 pixel = camera.WorldToScreen(object.TransformPoint(Vector3(corner, 0)));
        seen = seen ? Hull(*seen, {pixel, pixel}) : Rect{pixel, pixel};
    }
    return *seen;
}

Rect OnScreen(const UIWidget& widget) {
    return OnScreen(widget.Object(), widget.LocalRect());
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// Opens every page of every tutorial on one screen, in every language, and looks at where its parts are.
class TutorialLayoutTest : public testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        Screen::SetUnsafeBands(GetParam().topBand, GetParam().bottomBand);
        driver.emplace(DriverOptions{.size = {GetParam().width, GetParam().height}});
    }
    void TearDown() override {
        driver.reset();
        Screen::SetUnsafeBands(0, 0);
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }

    /// Shows that page of the stage alone, as the tutorial would, once its talk box has come to rest.
    void Show(const TutorialInfo& page) {
        Tutorial().Tutorial_Init(false);
        ASSERT_TRUE(Tutorial().Tutorial_Start(page.m_Stage, page.m_Page, page.m_Page));
        ASSERT_TRUE(driver->WaitUntil([] { return !Tweens::IsTweening(*Tutorial().TalkBox); }));
    }

    /// Gives the player these counts of the boosters, and waits until the bottom bar's badges have popped.
    void SetBoosters(const std::array<int, kBoosterKinds>& counts) {
        constexpr int kPopFrames = 40;  // the badge's pop takes half a second
        Progress().gameAsset.MyItemCnt = counts;
        for (int booster = 0; booster < kBoosterKinds; ++booster) UI_ThreeMatch::Instance->CashItemUpdate(booster);
        driver->Wait(kPopFrames);
    }

    /// The cut-outs with their rims, and all that the arrow and the finger pass over in one round of their motions.
    std::vector<Part> Marks() {
        std::vector<Part> marks;
        for (const UIMask* mask : Tutorial().Root->GetAllInChildren<UIMask>()) {
            if (!mask->Object().ActiveInHierarchy()) continue;
            Rect cutOut = OnScreen(mask->Object(), {{0, 0}, mask->size});
            for (const UISprite* look : mask->Object().GetAllInChildren<UISprite>()) {
                if (look->Object().ActiveInHierarchy()) cutOut = Hull(cutOut, OnScreen(*look));
            }
            marks.push_back({fmt::format("cut-out {}", marks.size() + 1), cutOut});
        }
        constexpr int kLongestRound = 80;  // frames; the finger's round is 1.2 s and the arrow's 0.8 s
        std::optional<Rect> arrow, finger;
        const auto sweep = [](std::optional<Rect>& swept, const UIWidget& widget) {
            if (!widget.Object().ActiveInHierarchy()) return;
            swept = swept ? Hull(*swept, OnScreen(widget)) : OnScreen(widget);
        };
        for (int frame = 0; frame < kLongestRound; ++frame) {
            sweep(arrow, *Tutorial().Arrow->GetInChildren<UIWidget>());
            sweep(finger, *Tutorial().Finger);
            driver->Wait();
        }
        if (arrow) marks.push_back({"the arrow", *arrow});
        if (finger) marks.push_back({"the finger", *finger});
        return marks;
    }

    /// The cells that carry a cut-out along a column or a row on past its ends. A page that shows part of a line leaves
    /// the rest of it in view, in the shade, so that the player sees where it goes on; it does not hide it.
    static std::vector<Part> LinesGoingOn(const TutorialInfo& page) {
        const MatchManager& match = *MatchManager::Instance;
        const Camera& camera = Scene::Current().GetCamera(Layer::World);
        std::vector<Part> cells;
        for (std::size_t number = 1; const BoardInfo& info : page.List_MaskBoard) {
            // A cut-out's coordinate is its lower left cell, and it grows by whole cells and the markers' overhang.
            const glm::ivec2 corner(info.coordinate);
            const glm::ivec2 more(info.addSize / TutorialManager::kCellSide);
            const int left = corner.x, right = corner.x + more.x, top = corner.y - more.y, bottom = corner.y;
            std::vector<glm::ivec2> ends;
            for (int x = left; more.y > more.x && x <= right; ++x)
                ends.insert(ends.end(), {{x, top - 1}, {x, bottom + 1}});
            for (int y = top; more.x > more.y && y <= bottom; ++y)
                ends.insert(ends.end(), {{left - 1, y}, {right + 1, y}});
            for (const glm::ivec2 end : ends) {
                const Board* cell = match.GetBoard(end.x, end.y);
                if (!cell || !cell->IsItemExist()) continue;
                const Vector3 middle = cell->Object().Position();
                const Vector3 half(kCellPitch / 2, kCellPitch / 2, 0);
                const Vector2 low = camera.WorldToScreen(middle - half), high = camera.WorldToScreen(middle + half);
                cells.push_back({fmt::format("the cell ({}, {}) that carries cut-out {} on", end.x, end.y, number),
                                 Hull({low, low}, {high, high})});
            }
            ++number;
        }
        return cells;
    }

    /// Where a rectangle of a board object's own space shows on the screen.
    static Rect OnBoard(const SceneObject& object, const Rect& local) {
        const Camera& camera = Scene::Current().GetCamera(Layer::World);
        const Vector2 low = camera.WorldToScreen(object.TransformPoint(Vector3(local.min, 0)));
        const Vector2 high = camera.WorldToScreen(object.TransformPoint(Vector3(local.max, 0)));
        return Hull({low, low}, {high, high});
    }

    /// A page that lights cells lights them and the markers on their edges, and nothing of the neighbouring cells'
    /// pieces or of the board's frame: each hole lies within the cells of one of the page's cut-outs and the pictures
    /// of the markers that those cells carry, give or take `kOverreach`.
    static void ExpectCellCutOutsKeepToTheirCells(const std::string& where, const TutorialInfo& page) {
        constexpr float kOverreach = 4;  // layout units, for rounding and for markers less tall than the tallest
        if (page.List_MaskBoard.empty() || !page.List_MaskTarget.empty()) return;
        const MatchManager& match = *MatchManager::Instance;
        std::vector<const Panel*> markers;
        for (const auto* list : {&Board::ListWarpPanel, &Board::ListFoodArvPanel, &Board::ListBearStartPanel})
            markers.insert(markers.end(), list->begin(), list->end());
        std::vector<Rect> rooms;
        for (const BoardInfo& info : page.List_MaskBoard) {
            const glm::ivec2 corner(info.coordinate);
            const glm::ivec2 more(info.addSize / TutorialManager::kCellSide);
            std::optional<Rect> room;
            const auto take = [&room](const Rect& rect) { room = room ? Hull(*room, rect) : rect; };
            for (int x = corner.x; x <= corner.x + more.x; ++x) {
                for (int y = corner.y - more.y; y <= corner.y; ++y) {
                    const Board* cell = match.GetBoard(x, y);
                    if (!cell) continue;
                    take(OnBoard(cell->Object(), Rect::Around({0, 0}, Vector2(kCellPitch))));
                    for (const Panel* marker : markers) {
                        if (marker->m_Board != cell) continue;
                        for (const SpriteRenderer* picture : marker->Object().GetAllInChildren<SpriteRenderer>()) {
                            if (picture->sprite && picture->Object().ActiveInHierarchy())
                                take(OnBoard(picture->Object(), Rect::Around({0, 0}, picture->Size())));
                        }
                    }
                }
            }
            if (room) rooms.push_back(Grown(*room, kOverreach * PixelsPerLayoutUnit()));
        }
        for (const UIMask* mask : Tutorial().Root->GetAllInChildren<UIMask>()) {
            if (!mask->Object().ActiveInHierarchy()) continue;
            const Rect hole = OnScreen(mask->Object(), {{0, 0}, mask->size});
            EXPECT_TRUE(std::ranges::any_of(rooms, [&hole](const Rect& room) { return Covers(room, hole); }))
                << where << ": the cut-out " << Describe(hole)
                << " lights more than its cells and their markers: of its neighbours' pieces, or of the board's frame";
        }
    }

    /// What the stage screen shows for the player to read, as the layout check sees it: the texts of its bars, the
    /// boosters' counts among them, the badges that the counts are written on, and the score gauge.
    static std::vector<Part> Readings() {
        const float pixelsPerUnit = PixelsPerLayoutUnit();
        const auto inPixels = [pixelsPerUnit](const Rect& units) {
            return Rect{units.min * pixelsPerUnit, units.max * pixelsPerUnit};
        };
        const UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
        const auto isBadge = [&display](const LayoutPart& part) {
            for (int booster = 0; booster < kBoosterKinds; ++booster) {
                if (IsWithin(*part.object, display.m_cashItemLabels[booster]->Object()) ||
                    IsWithin(*part.object, *display.m_cashItemPlus[booster]))
                    return true;
            }
            return false;
        };
        std::vector<Part> readings;
        for (const LayoutPart& part : ProbeLayout(*display.m_threeMatchObject)) {
            if (part.kind == LayoutPart::Kind::Text) {
                const std::string name =
                    fmt::format("the text \"{}\" of {}", part.object->Get<UILabel>()->GetText(), part.path);
                for (const Rect& ink : part.ink) readings.push_back({name, inPixels(ink)});
            } else if (part.path.find("/Gauge/") != std::string::npos) {
                readings.push_back({"the score gauge's " + part.object->name, inPixels(part.rect)});
            } else if (isBadge(part)) {
                readings.push_back({"the booster's badge " + part.path, inPixels(part.rect)});
            }
        }
        return readings;
    }

    void ExpectClear(const std::string& where, const std::vector<Part>& marks) {
        SceneObject& box = *Tutorial().TalkBox;
        ASSERT_TRUE(box.ActiveInHierarchy()) << where;
        std::vector<Part> parts;
        for (const UIWidget* part : box.GetAllInChildren<UIWidget>()) {
            if (part->Object().ActiveInHierarchy()) parts.push_back({part->Object().name, OnScreen(*part)});
        }
        const Rect safe = Screen::SafeArea();
        const std::vector<Part> readings = Readings();
        for (const Part& part : parts) {
            EXPECT_TRUE(Covers(Grown(safe, kTolerance), part.rect))
                << where << ": the talk box's " << part.name << " " << Describe(part.rect) << " leaves the safe area "
                << Describe(safe);
            for (const Part& mark : marks) {
                EXPECT_FALSE(Overlap(Grown(part.rect, -kTolerance), mark.rect))
                    << where << ": the talk box's " << part.name << " " << Describe(part.rect) << " covers "
                    << mark.name << " " << Describe(mark.rect);
            }
            for (const Part& reading : readings) {
                EXPECT_FALSE(Overlap(Grown(part.rect, -kTolerance), reading.rect))
                    << where << ": the talk box's " << part.name << " " << Describe(part.rect) << " covers "
                    << reading.name << " " << Describe(reading.rect);
            }
        }
        const auto frame = std::ranges::find(parts, std::string("talk_box"), &Part::name);
        ASSERT_NE(frame, parts.end()) << where;
        ExpectTextClear(where, frame->rect);
        // And by the rule that the layout check holds every window to, against the pictures of the screen as well.
        for (const std::string& fault : FindInkFaults(box)) ADD_FAILURE() << where << ": " << fault;
    }

    /// How much of each cut-out round a part of the display shows neither that part nor the cut-out's own shading,
    /// as the screen is drawn: a square hole round a round part shows what lies around the part. Each point of the
    /// hole is judged by what is drawn on top there: the shade, the outline's shading or rim, or the part or what lies
    /// under it within `kSpotlightRoom` of the part's ink. A panel is inked all over its rectangle, but the display's
    /// panels have round corners: beyond those, only the shade may show, or the hole shows what lies behind the panel.
    static void ExpectCutOutsFollowTheirParts(const std::string& where) {
        constexpr float kSpotlightRoom = 4, kStep = 2, kMostBare = 0.02f;
        constexpr float kPanelCorner = 24;  // the panel picture's corners, to the outside of its rim
        const float pixelsPerUnit = PixelsPerLayoutUnit();
        const SceneObject& display = *UI_ThreeMatch::Instance->m_threeMatchObject;
        // The whole screen, as the probe sees it: what a hole cuts away leaves no ink.
        std::vector<LayoutPart> screen = ProbeLayout(*Scene::Current().Root().Find("Interface"));
        std::ranges::sort(screen, {}, &LayoutPart::order);
        for (const UIMask* mask : Tutorial().Root->GetAllInChildren<UIMask>()) {
            const SceneObject& cutOut = mask->Object();
            if (!cutOut.ActiveInHierarchy()) continue;
            const Rect pixels = OnScreen(cutOut, {{0, 0}, mask->size});
            const Rect hole{pixels.min / pixelsPerUnit, pixels.max / pixelsPerUnit};
            const glm::ivec2 steps(hole.Size() / kStep);
            // For each point, the last part drawn there, and the last part of the display round which the hole is
            // cut that lies near it.
            std::vector<const LayoutPart*> top(steps.x * steps.y), near(steps.x * steps.y);
            const auto paint = [&](std::vector<const LayoutPart*>& grid, const LayoutPart& part, const Rect& ink) {
                const glm::ivec2 from =
                    glm::max(glm::ivec2(glm::ceil((ink.min - hole.min) / kStep - 0.5f)), glm::ivec2(0));
                const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil((ink.max - hole.min) / kStep - 0.5f)), steps);
                for (int row = from.y; row < to.y; ++row) {
                    for (int column = from.x; column < to.x; ++column) grid[row * steps.x + column] = &part;
                }
            };
            const SceneObject& shade = *Tutorial().Root->Find("TutorialShade");
            const Sprite* panel = FindSprite("panel");
            // The points beyond the round corners of the panels that the hole is cut round.
            std::vector<bool> beyondCorners(steps.x * steps.y);
            bool shows = false;
            for (const LayoutPart& part : screen) {
                if (part.kind == LayoutPart::Kind::Shade || part.kind == LayoutPart::Kind::Button ||
                    part.kind == LayoutPart::Kind::TouchLayer)
                    continue;
                for (const Rect& ink : part.ink) paint(top, part, ink);
                if (!IsWithin(*part.object, display) || !Covers(Grown(hole, kTolerance), part.rect)) continue;
                shows = true;
                for (const Rect& ink : part.ink) paint(near, part, Grown(ink, kSpotlightRoom));
                const UISprite* picture = part.object->Get<UISprite>();
                if (part.kind != LayoutPart::Kind::Panel || !picture || picture->sprite != panel) continue;
                const Vector2 straight = part.rect.Size() * 0.5f - kPanelCorner;
                for (int row = 0; row < steps.y; ++row) {
                    for (int column = 0; column < steps.x; ++column) {
                        const Vector2 point = hole.min + (Vector2(column, row) + 0.5f) * kStep;
                        const Vector2 intoCorner =
                            glm::max(glm::abs(point - part.rect.Center()) - straight, Vector2(0));
                        if (!Covers(part.rect, {point, point}) || glm::length(intoCorner) < kPanelCorner + kStep)
                            continue;
                        beyondCorners[row * steps.x + column] = true;
                        near[row * steps.x + column] = nullptr;
                    }
                }
            }
            // One over the board shows its cells, which are square.
            if (!shows) continue;
            // The outline's rim, or its corners in the colour of the shade round the hole.
            const SceneObject* outline = cutOut.Find("Outline");
            const Color dark = shade.Get<UISprite>()->color;
            const auto shading = [outline, dark](const LayoutPart* drawn) {
                if (!drawn || !outline || !IsWithin(*drawn->object, *outline)) return false;
                const UISprite* picture = drawn->object->Get<UISprite>();
                return drawn->object->name == "Rim" || (picture && picture->color == dark);
            };
            // A round hole leaves the shade in the squares of its corners, where it cuts only within the arcs.
            const float radius = mask->cornerRadius * hole.Size().x / mask->size.x;
            const auto shadeStays = [&](std::size_t point) {
                const Vector2 at = hole.min + (Vector2(point % steps.x, point / steps.x) + 0.5f) * kStep;
                const Vector2 fromMiddle = glm::abs(at - hole.Center());
                return radius > 0 && glm::all(glm::greaterThan(fromMiddle, hole.Size() * 0.5f - radius));
            };
            int bare = 0, corners = 0, bareCorners = 0;
            for (std::size_t point = 0; point < top.size(); ++point) {
                const LayoutPart* drawn = top[point];
                const bool shaded = shading(drawn) || shadeStays(point);
                const bool shown = near[point] && (!drawn || near[point]->order >= drawn->order);
                if (!shaded && !shown) ++bare;
                corners += beyondCorners[point];
                bareCorners += beyondCorners[point] && !shaded;
            }
            const int points = steps.x * steps.y;
            EXPECT_LE(static_cast<float>(bare), kMostBare * static_cast<float>(points))
                << where << ": the cut-out " << Describe(hole) << " leaves " << 100 * bare / points
                << " % of itself bare round what it shows";
            EXPECT_LE(static_cast<float>(bareCorners), kMostBare * static_cast<float>(corners))
                << where << ": the cut-out " << Describe(hole) << " shows what lies behind the round corners of "
                << "the panel in it at " << bareCorners << " of " << corners << " points";
        }
    }

    /// The lines of the lesson as they are drawn, after wrapping and shrinking, keep their margin from the character
    /// and from the rim of the box.
    static void ExpectTextClear(const std::string& where, const Rect& frame) {
        const UILabel& label = *Tutorial().TalkLabel;
        const float unit = OnScreen(*Tutorial().Root, {{0, 0}, {1, 1}}).Size().x;
        const Rect inside = Grown(frame, -(kTalkBoxRim + kTextMargin) * unit + kTolerance);
        for (const Rect& ink : label.LineInks()) {
            const Rect line = OnScreen(label.Object(), ink);
            EXPECT_TRUE(Covers(inside, line))
                << where << ": the line " << Describe(line) << " of the text comes within " << kTextMargin
                << " of the rim of the talk box " << Describe(frame);
            for (const SceneObject* character : {Tutorial().Char_Left, Tutorial().Char_Right}) {
                if (!character->ActiveInHierarchy()) continue;
                const Rect picture = OnScreen(*character->Get<UISprite>());
                EXPECT_FALSE(Overlap(Grown(line, kTextMargin * unit - kTolerance), picture))
                    << where << ": the line " << Describe(line) << " of the text comes within " << kTextMargin
                    << " of the character " << Describe(picture);
            }
        }
    }

    std::optional<Driver> driver;
};

TEST_P(TutorialLayoutTest, TheTalkBoxLeavesAllThatItExplainsAndTheDisplaysTextsInViewAndStaysOnTheScreen) {
    driver->StartUp();
    std::set<int> stages;
    for (const TutorialInfo& page : TutorialManager::Instance->List_TutoInfo) stages.insert(page.m_Stage);
    TableDataManager& texts = *TableDataManager::Instance;
    int seen = 0;
    for (const int stage : stages) {
        // The boosters as a player who comes to the stage has them, with their counts.
        const std::vector<int>& unlocks = Tutorial().TutorialItemUnlockStage;
        for (std::size_t booster = 0; booster < unlocks.size(); ++booster) {
            Progress().gameAsset.CashItemCover[booster] = stage < unlocks[booster];
        }
        driver->StartTutorial(stage);
        for (const TutorialInfo& page : Tutorial().List_TutoInfo) {
            if (page.m_Stage != stage || !page.m_TextTableIndex) continue;
            texts.SetCurrentLanguage(Language::EN);
            Show(page);
            std::vector<Part> marks = Marks();
            std::ranges::move(LinesGoingOn(page), std::back_inserter(marks));
            const std::string where = fmt::format("stage {} page {} at {}", stage, page.m_Page, GetParam().Name());
            ExpectCutOutsFollowTheirParts(where);
            ExpectCellCutOutsKeepToTheirCells(where, page);
            for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
                texts.SetCurrentLanguage(static_cast<Language>(language));
                Show(page);
                ExpectClear(fmt::format("stage {} page {} at {} in {}", stage, page.m_Page, GetParam().Name(),
                                        kLanguageCodes[language]),
                            marks);
                ++seen;
            }
            // A player who has used up the boosters sees a plus badge where each count was; the box's place does not
            // depend on the language.
            const std::array<int, kBoosterKinds> counts = Progress().gameAsset.MyItemCnt;
            SetBoosters({});
            texts.SetCurrentLanguage(Language::EN);
            Show(page);
            ExpectClear(
                fmt::format("stage {} page {} at {} with no boosters left", stage, page.m_Page, GetParam().Name()),
                marks);
            SetBoosters(counts);
        }
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Portrait, TutorialLayoutTest, testing::ValuesIn(Shapes()),
                         [](const auto& shape) { return shape.param.Name(); });

}  // namespace
}  // namespace marzipan
