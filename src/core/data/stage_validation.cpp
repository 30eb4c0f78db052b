/*
 * Checks a stage against the rules that its settings, goals, pieces, layers, belts and falls must
 * keep, and gathers the faults instead of stopping at the first. ValidateStageText parses the JSON
 * first, and a text that cannot be read yields a single fault made by FaultOf. Otherwise a
 * Validator walks the settings, goals and cells, and its layer checks collect the belts in
 * m_belts. Belt links wait until that walk is over because they compare cells with one another,
 * and the search for circles in the falls needs well-formed direction lists.
 */
#include "core/data/stage_validation.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/fall_loops.h"
#include "core/data/kinds.h"
#include "core/data/stage_grid.h"
#include "platform/system/parse.h"

namespace marzipan {
namespace {

using namespace StageGrid;

/// By ConveyerBeltDir.
constexpr Offset kBeltSides[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

/// By the quarter's distance from the first kind of its block.
constexpr Offset kQuarters[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

bool IsKnown(NamedEnum auto value) {
    return !NameOf(value).empty();
}

bool IsPiece(ItemType type) {
    // CondItem_Last has a name but only marks a boundary, so a check of the name alone would let
    // it pass.
    return IsKnown(type) && type != ItemType::None && type != ItemType::CondItem_Last;
}

ConveyerBeltDir Opposite(ConveyerBeltDir side) {
    // The sides are numbered clockwise, so the opposite is two steps on: Left 0 gives Right 2, and
    // Bottom 3 gives 5 % 4 = 1, Top.
    return static_cast<ConveyerBeltDir>((static_cast<int>(side) + 2) % 4);
}

class Validator {
public:
    explicit Validator(const Stage& stage) : m_stage(stage) {}

    // Callable only on a temporary, because it moves the faults out and leaves the validator
    // spent.
    std::vector<StageFault> Run() && {
        CheckSettings();
        CheckGoals();
        for (int cell = 0; cell < Stage::kCells; ++cell) CheckCell(cell);
        // A second pass, since a belt may lead to a cell with a higher number, whose belt the
        // first pass had not read yet.
        for (int cell = 0; cell < Stage::kCells; ++cell) {
            if (m_belts[cell]) CheckBeltLinks(cell);
        }
        CheckFalls();
        return std::move(m_faults);
    }

private:
    void Report(std::string field, std::optional<int> cell, std::string problem) {
        m_faults.push_back({std::move(field), cell, std::move(problem)});
    }

    void CheckSettings() {
        if (std::ranges::count(m_stage.appearColor, true) < 2) Report("appearColor", {}, "needs two colours or more");
        if (!IsKnown(m_stage.Mystery_SettingType)) Report("Mystery_SettingType", {}, "unknown row");
        if (!IsKnown(m_stage.S_Tree_SettingType)) Report("S_Tree_SettingType", {}, "unknown row");
        for (const int cell : m_stage.focus) {
            if (cell < 0 || cell >= Stage::kCells) Report("focus", {}, fmt::format("there is no cell {}", cell));
        }
    }

    void CheckGoals() {
        for (const MissionInfo& goal : m_stage.missionInfo) {
            if (!IsKnown(goal.type) || !IsKnown(goal.kind)) {
                Report("missionInfo", {}, "unknown kind of goal");
            } else if (goal.type == MissionType::Food && !IsFood(goal.kind)) {
                // FoodOfGoal only shifts the number, so another kind would give no dish: Bear, 37,
                // would become 106, which is no ItemType.
                Report("missionInfo", {}, fmt::format("{} is no food, but its goal is", NameOf(goal.kind)));
            }
        }
    }

    void CheckCell(int cell) {
        const ItemType item = m_stage.items[cell];
        // None is allowed here, as a cell may hold no piece; the jewels of a tree get no such
        // exception.
        if (item != ItemType::None && !IsPiece(item)) Report("items", cell, "unknown kind of piece");
        if (!IsKnown(m_stage.colors[cell])) Report("colors", cell, "unknown colour");
        for (const PanelData& layer : m_stage.panels[cell].listinfo) CheckLayer(cell, layer);
    }

    void CheckLayer(int cell, const PanelData& layer) {
        using enum PanelType;
        const PanelType type = layer.paneltype;
        // Stops here because the checks below choose by kind and put its name into their messages.
        if (!IsKnown(type)) return Report("panels", cell, "unknown kind of layer");
        if (type == ConveyerBelt) ReadBelt(cell, layer);
        // Each part of a stele keeps its anchor's cell as its value, so the part that names its
        // own cell is the anchor. Only the anchor's defence is read as the shape.
        if (type == Stele) layer.value == cell ? CheckSteleShape(cell, layer) : CheckStelePart(cell, layer);
        if (IsCake(type)) CheckBlock(cell, type, Cake_A);
        if (IsJewelTree(type)) CheckBlock(cell, type, JewelTree_A);
        // Tied to the first quarter, so that a tree reports bad jewels once and not four times.
        if (type == JewelTree_A) CheckJewels(cell);
        // A bottle's defence is the keys that it takes: one with none left would be open already, and yet stand.
        if ((TakesHits(type) || type == Bottle_Cage) && layer.defence < 1) {
            // Only the lower bound is refused: a defence of 200 passes here, and LayerHits cuts
            // such a number to 99.
            Report("panels", cell,
                   fmt::format("a {} needs a defence of 1 or more, {}", NameOf(type),
                               type == Bottle_Cage ? "the keys that open it" : "or it can never be hit"));
        }
        const bool isColor = layer.defence >= 1 && layer.defence <= static_cast<int>(ColorType::Rnd);
        if (IsColoredLayer(type) && !isColor) {
            Report("panels", cell, fmt::format("a {}'s defence is its colour, from 1 to 7", NameOf(type)));
        }
    }

    /// A cake or a jewel tree needs all of its four quarters, in their places.
    void CheckBlock(int cell, PanelType quarter, PanelType first) {
        const Offset own = kQuarters[static_cast<int>(quarter) - static_cast<int>(first)];
        for (int i = 0; i < std::ssize(kQuarters); ++i) {
            const auto wanted = static_cast<PanelType>(static_cast<int>(first) + i);
            // Subtracting the own offset leads from this quarter to the wanted one. For Cake_D in
            // cell 40 (x 4, y 4) the own offset is (1, 1), so Cake_A is sought at (-1, -1), in
            // cell 30. Past the edge Neighbour gives kNoCell, for which FindLayer returns null, so
            // a block cut off by the edge counts as incomplete.
            if (!FindLayer(m_stage, Neighbour(cell, {kQuarters[i].x - own.x, kQuarters[i].y - own.y}), wanted)) {
                return Report("panels", cell, fmt::format("{} lacks its {}", NameOf(quarter), NameOf(wanted)));
            }
        }
    }

    void CheckJewels(int cell) {
        if (!std::ranges::all_of(m_stage.JewelTreeItem, IsPiece)) Report("JewelTreeItem", cell, "needs four pieces");
        if (!std::ranges::all_of(m_stage.JewelTreeItemColor, IsKnown<ColorType>)) {
            Report("JewelTreeItemColor", cell, "unknown colour");
        }
    }

    /// Empty for an unknown shape; a cell beyond the edge is kNoCell.
    static std::vector<int> SteleCells(int anchor, int shape) {
        std::vector<int> cells;
        // An unknown shape becomes zero columns and rows, so the loops add nothing. Shape 4 is 3
        // by 2: from anchor 10 it covers 10, 11, 12, 19, 20 and 21.
        const SteleSize size = SizeOfStele(shape).value_or(SteleSize{});
        for (int y = 0; y < size.rows; ++y) {
            for (int x = 0; x < size.columns; ++x) cells.push_back(Neighbour(anchor, {x, y}));
        }
        return cells;
    }

    void CheckSteleShape(int anchor, const PanelData& layer) {
        const auto cells = SteleCells(anchor, layer.defence);
        if (cells.empty()) return Report("panels", anchor, "a stele's defence is its shape, from 1 to 5");
        for (const int cell : cells) {
            // Tested before the lookup to give the edge its own message; FindLayer would otherwise
            // report a missing part in cell -1.
            if (cell == kNoCell) return Report("panels", anchor, "the stele runs past the edge of the board");
            const PanelData* part = FindLayer(m_stage, cell, PanelType::Stele);
            if (!part || part->value != anchor) {
                return Report("panels", anchor, fmt::format("the stele lacks its part in cell {}", cell));
            }
        }
    }

    void CheckStelePart(int cell, const PanelData& layer) {
        // The reverse of CheckSteleShape, which finds missing parts while this finds stray ones. A
        // stele of shape 1 anchored in cell 0 covers cells 0 and 1, so a part in cell 2 with the
        // value 0 is reported. The value comes from the stage and may be no cell at all, in which
        // case FindLayer returns null.
        const PanelData* anchor = FindLayer(m_stage, layer.value, PanelType::Stele);
        if (!anchor || anchor->value != layer.value ||
            !std::ranges::count(SteleCells(layer.value, anchor->defence), cell)) {
            Report("panels", cell, fmt::format("no stele that covers this cell begins in cell {}", layer.value));
        }
    }

    void ReadBelt(int cell, const PanelData& layer) {
        if (m_belts[cell]) return Report("panels", cell, "two belts share the cell");
        try {
            // When parsing throws, the slot stays empty: the cell's own links are not checked, and
            // its neighbours see no belt there.
            m_belts[cell] = FromJson<ConveyerBeltInfo>(layer.addData);
        } catch (const JsonError& error) {
            Report("panels", cell, fmt::format("the belt's addData is unreadable: {}", error.what()));
        }
    }

    const ConveyerBeltInfo* BeltBeside(int cell, ConveyerBeltDir side) const {
        const int other = Neighbour(cell, kBeltSides[static_cast<int>(side)]);
        // Null past the edge or where no belt was read; otherwise it points into m_belts.
        return other != kNoCell && m_belts[other] ? &*m_belts[other] : nullptr;
    }

    void CheckBeltLinks(int cell) {
        using enum ConveyerBeltType;
        const ConveyerBeltInfo& belt = *m_belts[cell];
        if (belt.Type == Start) {
            // A start is tied to its end by number and not by place: one with WaropIndex 2 accepts
            // an End with 2 in any cell. Its Dir_In is not looked at.
            const auto isItsEnd = [&](const auto& other) {
                return other && other->Type == End && other->WaropIndex == belt.WaropIndex;
            };
            if (std::ranges::none_of(m_belts, isItsEnd)) Report("panels", cell, "the belt starts here and has no end");
        } else if (const auto* from = BeltBeside(cell, belt.Dir_In);
                   !from || from->Type == End || from->Dir_Out != Opposite(belt.Dir_In)) {
            // The neighbour on the incoming side must be no End and must point back here: with
            // Dir_In Left in cell 13, the belt in cell 12 needs Dir_Out Right.
            Report("panels", cell, "no belt leads into this one");
        }
        // The same test in the outgoing direction, for starts and middle cells alike; an End has
        // no next cell.
        if (const auto* to = BeltBeside(cell, belt.Dir_Out);
            belt.Type != End && (!to || to->Type == Start || to->Dir_In != Opposite(belt.Dir_Out))) {
            Report("panels", cell, "the belt leads nowhere");
        }
    }

    void CheckFalls() {
        const auto& lists = m_stage.DropDirs;
        // Without gravity the file leaves the list out, so its length matters only with gravity.
        // FindFallLoop treats a cell beyond the end of the list as refilled from above.
        if (m_stage.isUseGravity && std::ssize(lists) != Stage::kCells) {
            return Report("DropDirs", {}, fmt::format("has {} entries instead of {}", lists.size(), Stage::kCells));
        }
        bool usable = true;
        for (int cell = 0; cell < Stage::kCells && cell < std::ssize(lists); ++cell) {
            const auto marks = std::ranges::count(lists[cell], DROP_DIR::List);
            // Equal counts catch both an empty list (0 of 0) and one that holds nothing but the
            // mark (1 of 1). Down with a List mark passes, as 1 of 2.
            if (marks > 1 || marks == std::ssize(lists[cell]) || !std::ranges::all_of(lists[cell], IsKnown<DROP_DIR>)) {
                Report("DropDirs", cell, "needs a real direction, and at most one List mark");
                usable = false;
            }
        }
        // FindFallLoop drops the List mark and takes the first direction left, so it must not run
        // on a list without one.
        if (!usable) return;
        if (const auto cell = FindFallLoop(m_stage)) Report("DropDirs", cell, "the falls run in a circle");
    }

    // Held by reference, so the stage must outlive the validator.
    const Stage& m_stage;
    // By cell; filled by ReadBelt during the walk over the cells and read by the link checks after
    // it.
    std::array<std::optional<ConveyerBeltInfo>, Stage::kCells> m_belts;
    std::vector<StageFault> m_faults;
};

/// Turns "items[12]: unknown kind" into the field, its cell and the problem.
StageFault FaultOf(const JsonError& error) {
    const std::string_view message = error.what();
    for (std::string field : {"DropDirs", "panels", "items", "colors"}) {
        if (!message.starts_with(field + "[")) continue;
        // In "items[12]: unknown kind" the number starts at 6 and the bracket closes at 8, which
        // leaves "12"; the problem starts two places after the colon at 9.
        const std::size_t start = field.size() + 1;
        return {field, ParseNumber<int>(message.substr(start, message.find(']') - start)),
                std::string(message.substr(message.find(": ") + 2))};
    }
    // The field stays empty, which tells ToString to print the problem alone.
    return {.problem = std::string(message)};
}

}  // namespace

std::string StageFault::ToString() const {
    if (field.empty()) return problem;
    if (!cell) return fmt::format("{}: {}", field, problem);
    // Cell 12 is printed as x 3, y 1, since 12 = 1 * 9 + 3.
    return fmt::format("{}, cell {} (x {}, y {}): {}", field, *cell, *cell % Stage::kSide, *cell / Stage::kSide,
                       problem);
}

std::vector<StageFault> ValidateStage(const Stage& stage) {
    return Validator(stage).Run();
}

std::vector<StageFault> ValidateStageText(std::string_view json) {
    try {
        return ValidateStage(FromJson<Stage>(json));
    } catch (const JsonError& error) {
        // No stage exists after a failed parse, so none of the validator's checks run and this
        // fault stands alone.
        return {FaultOf(error)};
    }
}

}  // namespace marzipan
