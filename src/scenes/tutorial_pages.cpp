#include "scenes/tutorial_pages.h"

#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

/// The heights of the talk box: over the boosters, over the middle of the board, and under the top bar.
constexpr float kLow = -440, kMiddle = 0, kHigh = 400;

/// The cells from one corner to the other.
struct Area {
    int left, top, right, bottom;
};

struct Swap {
    Vector2 from, to;
};

BoardInfo CutOutOf(const Area& area) {
    // A cut-out grows upwards from its cell.
    return {.coordinate = {area.left, area.bottom},
            .addSize = Vector2(area.right - area.left, area.bottom - area.top) * TutorialManager::kCellSide};
}

/// Shows some cells and explains them. The talk box goes to the other half of the screen.
TutorialInfo Explain(Text text, std::initializer_list<Area> areas) {
    constexpr int kLowestRowAboveTheBox = 7;
    TutorialInfo page{.m_TextTableIndex = text, .m_TalkBox_Hight = kLow};
    for (const Area& area : areas) {
        page.List_MaskBoard.push_back(CutOutOf(area));
        if (area.bottom > kLowestRowAboveTheBox) page.m_TalkBox_Hight = kHigh;
    }
    return page;
}

/// Asks for one swap, and shows the cells that it will match with.
TutorialInfo AskFor(Text text, Swap swap, std::initializer_list<Area> areas, std::vector<ColorType> refill = {}) {
    TutorialInfo page = Explain(text, areas);
    page.List_MaskBoard.push_back({.coordinate = swap.from, .touch = true, .focus = true});
    page.List_MaskBoard.push_back({.coordinate = swap.to, .touch = true});
    page.List_Seed = std::move(refill);
    return page;
}

TutorialInfo PointAt(Text text, DisplayPart part) {
    const bool inTopBar = part < DisplayPart::Hammer;
    const Vector2 bound = part == DisplayPart::Moves ? Vector2(164) : inTopBar ? Vector2(200, 128) : Vector2(112);
    return {.m_TextTableIndex = text,
            .List_MaskTarget = {{.index = static_cast<int>(part), .bound = bound, .arrow = true}},
            .CharacterPosition = inTopBar ? TutorialCharacterPosition::Right : TutorialCharacterPosition::Left,
            .m_TalkBox_Hight = kMiddle,
            .m_ArrowBottom = inTopBar};
}

struct Lesson {
    int stage;
    std::vector<TutorialInfo> pages;
};

std::vector<Lesson> Lessons() {
    return {
        {1,
         {AskFor(Text::TutorialSwap, {{4, 3}, {4, 4}}, {{3, 4, 5, 4}}),
          PointAt(Text::TutorialGoals, DisplayPart::Goals), PointAt(Text::TutorialMoves, DisplayPart::Moves)}},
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
    return {8, 13, 18};
}

}  // namespace marzipan
