/*
 * Plays moves in the running match and reads the board back as plain values that a test can
 * compare. `Swap` ends in `Rest`, so a test looks at the board after the move has played out. The
 * readers ask the live match each time and keep no copy.
 */
#include "support/stage_fixture.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/render/sprite_renderer.h"
#include "playtest/board_check.h"

namespace marzipan {

void StageFixture::Rest() {
    const auto hasEnded = [] {
        return Match().m_MatchState == MatchState::GameClear || Match().m_MatchState == MatchState::GameFail;
    };
    // A failed assertion leaves only `Rest`: the test is marked as failed, but `Swap` still
    // returns to its body.
    ASSERT_TRUE(driver.WaitUntil([&] { return Driver::IsBoardAtRest() || hasEnded(); }))
        << "stuck in step " << NameOf(Match().m_StepType) << ": " << FindBoardFault();
    if (!hasEnded()) EXPECT_EQ(FindBoardFault(), "");
}

void StageFixture::Swap(CellPosition from, CellPosition to) {
    driver.Swap(from, to);
    Rest();
}

ItemType StageFixture::TypeAt(CellPosition cell) {
    return Cell(cell).m_item ? Cell(cell).m_item->m_ItemType : ItemType::None;
}

ColorType StageFixture::ColorAt(CellPosition cell) {
    return Cell(cell).PieceColor();
}

int StageFixture::DefenceAt(CellPosition cell, PanelType type) {
    // A missing layer reads as 0, the same as a layer whose defence is 0.
    const Panel* layer = Cell(cell).GetPanel(type);
    return layer ? layer->Defence : 0;
}

std::string StageFixture::WrongLooks() {
    std::string wrong;
    for (const Board* cell : Match().m_ListBoard) {
        const Item* piece = cell->m_item;
        if (!piece || IsDrawnInItsColor(*piece)) continue;
        // A renderer may have no sprite, which is reported as "nothing".
        const Sprite* drawn = piece->m_SpriteRender->sprite;
        wrong +=
            fmt::format("{},{} {} as {}; ", cell->X, cell->Y, drawn ? drawn->name : "nothing", NameOf(piece->m_Color));
    }
    return wrong;
}

int StageFixture::CountOf(ItemType type) {
    return static_cast<int>(std::ranges::count_if(Match().m_ListBoard, [=](Board* cell) { return cell->Holds(type); }));
}

std::string StageFixture::Row(int y) {
    std::string row;
    for (int x = 0; x < Stage::kSide; ++x) row += Cell({x, y}).m_item ? LetterOf(ColorAt({x, y})) : '_';
    return row;
}

}  // namespace marzipan
