/*
 * Turns rows of symbols into a complete stage and lets a test adjust it by chained calls. The
 * constructor draws each cell and fills in default limits and a default goal, which the first call
 * of `Goal` replaces. Pieces are overwritten in place, but layers are appended, so the order of
 * `Layer` and `Belt` calls is the order of the stack.
 */
#include "support/test_stage.h"

#include "core/data/goal_groups.h"
#include "platform/system/check.h"

namespace marzipan {
namespace {

constexpr std::string_view kLetters = "*RYGBPO?";  // by ColorType
constexpr std::string_view kFiller = "BPO";
constexpr std::string_view kSpareMoveRow = ".....YY.Y";
constexpr int kOutOfReach = 9999;

// The last test relies on enumerator order: `BonusCross` and whatever follows it count as
// colorless.
bool IsColorless(ItemType type) {
    return type == ItemType::None || type == ItemType::Rainbow || type == ItemType::Ghost || type == ItemType::Donut ||
           type == ItemType::Spiral || type >= ItemType::BonusCross;
}

}  // namespace

char LetterOf(ColorType color) {
    return kLetters[static_cast<int>(color)];
}

TestStage::TestStage(const std::vector<std::string_view>& rows) {
    for (int y = 0; y < kSide; ++y) {
        // Rows left out are filler, except that the bottom one gets the spare move unless the test
        // draws it itself.
        const std::string_view row = y < std::ssize(rows) ? rows[y] : y == kSide - 1 ? kSpareMoveRow : "";
        for (int x = 0; x < kSide; ++x) Draw({x, y}, x < std::ssize(row) ? row[x] : '.');
    }
    appearColor.fill(true);
    limit_Move = 20;
    scoreStar1 = 1000;
    scoreStar2 = 2000;
    scoreStar3 = 3000;
    isOrderNMission = true;
    missionInfo = {{MissionType::OrderN, MissionKind::Red, kOutOfReach}};
}

void TestStage::Draw(CellPosition cell, char symbol) {
    Layer(cell, symbol == '#' ? PanelType::Default_Empty : PanelType::Default_Full, -1);
    if (symbol == 'X') Layer(cell, PanelType::Fixed_Block, -1);
    // Neighbours in a row or column always differ, so filler makes no match by itself: (0, 0), (1,
    // 0) and (2, 0) give B, P and O.
    if (symbol == '.') symbol = kFiller[(cell.x + cell.y) % kFiller.size()];

    // The place of a letter is the number of its color: `G` stands at 3 and becomes color 3.
    if (const std::size_t color = kLetters.find(symbol); color != std::string_view::npos) {
        Piece(cell, ItemType::Normal, static_cast<ColorType>(color));
    } else {
        MZ_CHECK(symbol == '_' || symbol == '#' || symbol == 'X');
        Piece(cell, ItemType::None);
    }
}

TestStage& TestStage::Piece(CellPosition cell, ItemType type) {
    return Piece(cell, type, IsColorless(type) ? ColorType::None : colors[IndexOf(cell)]);
}

TestStage& TestStage::Piece(CellPosition cell, ItemType type, ColorType color) {
    items[IndexOf(cell)] = type;
    colors[IndexOf(cell)] = color;
    return *this;
}

TestStage& TestStage::Layer(CellPosition cell, PanelType type, int defence, int value) {
    panels[IndexOf(cell)].listinfo.push_back({type, defence, value, {}});
    return *this;
}

TestStage& TestStage::Belt(CellPosition cell, ConveyerBeltInfo belt) {
    panels[IndexOf(cell)].listinfo.push_back({PanelType::ConveyerBelt, -1, 0, ToJson(belt)});
    return *this;
}

TestStage& TestStage::Falls(CellPosition cell, std::vector<DROP_DIR> from) {
    // Gravity is created once, before the first cell is set; later calls find the flag on and keep
    // the sides already given.
    if (!std::exchange(isUseGravity, true)) CreateGravity();
    DropDirs[IndexOf(cell)] = std::move(from);
    return *this;
}

TestStage& TestStage::Goal(MissionType type, MissionKind kind, int count) {
    if (!std::exchange(m_hasOwnGoal, true)) missionInfo.clear();
    missionInfo.push_back({type, kind, count});
    if (bool* on = GoalSwitch(*this, type)) *on = true;
    return *this;
}

TestStage& TestStage::Moves(int moves) {
    limit_Move = moves;
    return *this;
}

TestStage& TestStage::Refill() {
    defaultSpawnLine = kEveryLine;
    return *this;
}

}  // namespace marzipan
