#include "scenes/tutorial_pages.h"

#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

/// The heights that a page asks for its talk box, on the screen that the interface is laid out for: over the bottom
/// bar, over the middle of the board, and under the top bar. The box keeps clear of the page's marks, of the top bar
/// and of the boosters' counts, and moves from the height it asks for as little as it must.
constexpr float kLow = -440, kMiddle = 0, kHigh = 400;

/// The edge of a row whose markers (warps, food exits) a cut-out takes in as well.
enum class Markers { None, Above, Below };

/// The cells from one corner to the other.
struct Area {
    int left, top, right, bottom;
    Markers markers = Markers::None;
};

constexpr Area At(int x, int y) {
    return {x, y, x, y};
}

constexpr Area WithMarkers(Markers side, Area area) {
    area.markers = side;
    return area;
}

struct Swap {
    Vector2 from, to;
};

BoardInfo CutOutOf(const Area& area) {
    // How far the markers reach past the cells' edge: they sit across it, and the tallest, the food exit, is 32 units
    // high. Only that edge grows; the other stays on the cells' own, so that the neighbouring row's pieces and the
    // board's frame stay in the shade.
    constexpr float kMarkerOverhang = 16;
    const float margin = area.markers == Markers::None ? 0 : kMarkerOverhang;
    const Vector2 moreCells(area.right - area.left, area.bottom - area.top);
    // A cut-out grows upwards from its cell, so markers below move it down as well.
    return {.coordinate = {area.left, area.bottom},
            .addPos = {0, area.markers == Markers::Below ? margin : 0},
            .addSize = moreCells * TutorialManager::kCellSide + Vector2(0, margin)};
}

/// Shows some cells and explains them. The talk box goes to the other half of the screen.
TutorialInfo Explain(Text text, std::initializer_list<Area> areas) {
    constexpr int kLowestRowAboveTheBox = 7;
    TutorialInfo page{.m_TextTableIndex = text, .m_TalkBox_Hight = kLow};
    for (const Area& area : areas) {
        page.List_MaskBoard.push_back(CutOutOf(area));
        if (area.bottom + (area.markers == Markers::Below) > kLowestRowAboveTheBox) page.m_TalkBox_Hight = kHigh;
    }
    return page;
}

/// Asks for one swap, and shows the cells that it will match with.
TutorialInfo AskFor(Text text, Swap swap, std::initializer_list<Area> areas) {
    TutorialInfo page = Explain(text, areas);
    page.List_MaskBoard.push_back({.coordinate = swap.from, .touch = true, .focus = true});
    page.List_MaskBoard.push_back({.coordinate = swap.to, .touch = true});
    return page;
}

TutorialInfo PointAt(Text text, DisplayPart part) {
    const bool inTopBar = part < DisplayPart::Hammer;
    // The moves disc is round, and its cut-out a circle round all of it. A booster's follows its round socket and the
    // badge of its count. The goals' and the score's panels have round corners, and so do their cut-outs, which leave
    // a little air round them; the rim of such a cut-out is drawn as round.
    constexpr Vector2 kPanel{200, 124};
    constexpr float kPanelCorner = 24, kAir = 2;
    const bool round = part == DisplayPart::Moves;
    const Vector2 bound = round ? Vector2(176) : inTopBar ? kPanel + 2 * kAir : Vector2(128);
    const std::string_view outline = round ? "spotlight_round" : inTopBar ? "" : "spotlight_booster";
    const float radius = inTopBar && !round ? kPanelCorner + kAir : 0;
    return {
        .m_TextTableIndex = text,
        .List_MaskTarget =
            {{.index = static_cast<int>(part), .bound = bound, .arrow = true, .outline = outline, .radius = radius}},
        .CharacterPosition = inTopBar ? TutorialCharacterPosition::Right : TutorialCharacterPosition::Left,
        .m_TalkBox_Hight = kMiddle,
        .m_ArrowBottom = inTopBar};
}

struct Lesson {
    int stage;
    std::vector<TutorialInfo> pages;
};

constexpr int kHammerStage = 8, kBombStage = 13, kLightningStage = 18;

/// Makes a special piece and then sets it off. These stages fix every colour and the first page fixes the refill, so
/// no stray match can carry the piece away in between.
Lesson MakeAndUse(int stage, TutorialInfo make, TutorialInfo use) {
    make.List_Seed = {ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE, ColorType::PURPLE};
    return {stage, {std::move(make), std::move(use)}};
}

std::vector<Lesson> Lessons() {
    using enum Text;
    return {
        {1,
         {AskFor(TutorialSwap, {{4, 3}, {4, 4}}, {{3, 4, 5, 4}}), PointAt(TutorialGoals, DisplayPart::Goals),
          PointAt(TutorialMoves, DisplayPart::Moves)}},
        MakeAndUse(2, AskFor(TutorialLine, {{4, 3}, {4, 4}}, {{2, 4, 5, 4}}),
                   AskFor(TutorialLineBlast, {{5, 6}, {4, 6}}, {{4, 4, 4, 6}})),
        MakeAndUse(3, AskFor(TutorialButterfly, {{4, 3}, {4, 4}}, {{3, 4, 4, 5}}),
                   AskFor(TutorialButterflyFlight, {{4, 5}, {4, 6}}, {{4, 6, 6, 6}})),
        MakeAndUse(4, AskFor(TutorialBomb, {{3, 4}, {4, 4}}, {{4, 2, 4, 3}, {4, 4, 6, 4}}),
                   AskFor(TutorialBombBlast, {{4, 4}, {4, 5}}, {{2, 5, 4, 5}})),
        MakeAndUse(5, AskFor(TutorialCross, {{4, 2}, {4, 3}}, {{3, 3, 5, 3}, {4, 4, 4, 5}}),
                   AskFor(TutorialCrossBlast, {{4, 5}, {4, 6}}, {{4, 6, 6, 6}})),
        {6, {Explain(TutorialWafer, {{2, 3, 6, 5}}), PointAt(TutorialStars, DisplayPart::Score)}},
        MakeAndUse(7, AskFor(TutorialRainbow, {{4, 3}, {4, 4}}, {{2, 4, 6, 4}}),
                   AskFor(TutorialRainbowBlast, {{4, 4}, {4, 5}}, {})),
        {kHammerStage, {PointAt(TutorialHammerBooster, DisplayPart::Hammer)}},
        {9, {AskFor(TutorialCombination, {{5, 4}, {4, 4}}, {})}},
        {10, {Explain(TutorialBread, {{0, 5, 8, 5}, {1, 6, 7, 6}, {2, 7, 6, 7}})}},
        {11, {Explain(TutorialFixedBlock, {At(1, 3), At(4, 3), At(7, 3), At(2, 6), At(6, 6)})}},
        {12,
         {Explain(TutorialFood, {{4, 1, 4, 7}}),
          Explain(TutorialFoodExit, {WithMarkers(Markers::Below, {1, 7, 7, 7})})}},
        {kBombStage, {PointAt(TutorialBombBooster, DisplayPart::Bomb)}},
        {14, {Explain(TutorialSpawner, {{2, 0, 6, 0}, At(1, 1), At(7, 1)})}},
        {16,
         {Explain(TutorialWarp,
                  {WithMarkers(Markers::Below, {0, 6, 3, 6}), WithMarkers(Markers::Above, {5, 2, 8, 2})})}},
        {kLightningStage, {PointAt(TutorialLightningBooster, DisplayPart::Lightning)}},
        {19, {Explain(TutorialGravity, {{1, 5, 7, 6}, {2, 7, 6, 7}, {3, 8, 5, 8}})}},
        {23, {Explain(TutorialLollyCage, {{2, 4, 6, 4}, {2, 6, 6, 6}})}},
        {27, {Explain(TutorialIceCage, {{1, 4, 7, 6}})}},
        {32, {Explain(TutorialJam, {{3, 3, 5, 4}})}},
        {38, {Explain(TutorialDonut, {{2, 3, 6, 3}, {1, 5, 7, 5}, {2, 7, 6, 7}})}},
        {44, {Explain(TutorialBear, {At(3, 6), At(5, 6), {2, 0, 6, 0}})}},
        {51, {Explain(TutorialBelt, {{1, 4, 7, 4}})}},
        {58, {Explain(TutorialIceCream, {{3, 5, 5, 5}, {2, 6, 6, 7}})}},
        {66, {Explain(TutorialCracker, {{1, 6, 7, 6}, {2, 7, 6, 7}})}},
        {74, {Explain(TutorialSpiral, {{2, 4, 6, 4}, {1, 6, 7, 6}})}},
        {82, {Explain(TutorialStele, {{1, 3, 7, 6}, {2, 7, 6, 7}})}},
        {91, {Explain(TutorialTimeBomb, {At(2, 3), At(6, 3), At(4, 4), At(2, 5), At(6, 5)})}},
        {101, {Explain(TutorialCake, {{3, 3, 4, 4}})}},
        {111, {Explain(TutorialMystery, {{2, 3, 6, 3}, {2, 5, 6, 5}})}},
        {121, {Explain(TutorialBottle, {At(2, 3), At(6, 3), {1, 7, 7, 7}})}},
        {131, {Explain(TutorialIceCreamSource, {{3, 6, 5, 7}})}},
        {141, {Explain(TutorialTree, {{2, 4, 6, 4}, {1, 6, 7, 6}})}},
        {151, {Explain(TutorialChameleon, {{2, 3, 6, 3}, {2, 5, 6, 5}})}},
        {161, {Explain(TutorialRing, {{2, 4, 2, 5}, {4, 4, 4, 5}, {6, 4, 6, 5}})}},
        {171, {Explain(TutorialMonster, {At(4, 4)}), Explain(TutorialMonsterJump, {{3, 3, 5, 5}})}},
        {181, {Explain(TutorialMagicColor, {At(2, 3), At(6, 3), At(4, 4), At(2, 5), At(6, 5)})}},
        {191, {Explain(TutorialJewelTree, {{3, 3, 4, 4}})}},
        {206, {Explain(TutorialGhost, {At(2, 2), At(6, 2), At(4, 4)})}},
    };
}

}  // namespace

std::vector<TutorialInfo> TutorialPages() {
    std::vector<TutorialInfo> pages;
    for (Lesson& lesson : Lessons()) {
        for (int number = 0; TutorialInfo & page : lesson.pages) {
            page.m_Stage = lesson.stage;
            page.m_Page = number++;
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

std::vector<int> BoosterUnlockStages() {
    return {kHammerStage, kBombStage, kLightningStage};
}

}  // namespace marzipan
