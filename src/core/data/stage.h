#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/enums.h"
#include "platform/storage/json.h"

namespace marzipan {

/// One layer of a cell.
struct PanelData {
    PanelType paneltype = PanelType::Default_Full;
    int defence = 0;      // hits left, a colour or a shape, depending on the kind
    int value = 0;        // a linked cell or the number of a warp pair
    std::string addData;  // for a belt, the JSON of its ConveyerBeltInfo

    MZ_JSON_FIELDS(paneltype, defence, value, addData)
};

/// The layers of one cell, bottom first.
struct Pannels {
    std::vector<PanelData> listinfo;

    MZ_JSON_FIELDS(listinfo)
};

/// One cell of a conveyor belt.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
    int WaropIndex = 0;  // links a Start to the End with the same number

    MZ_JSON_FIELDS(Type, Dir_In, Dir_Out, WaropIndex)
};

/// One goal.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    MZ_JSON_FIELDS(type, kind, count)
};

template <std::size_t N, class T>
constexpr std::array<T, N> FilledWith(T value) {
    std::array<T, N> filled{};
    filled.fill(value);
    return filled;
}

/// A stage as its file describes it; during play, the live description of that play.
/// Cells are indexed y * 9 + x, from the top left.
struct Stage {
    static constexpr int kSide = 9;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kColors = 6;

    /// Which columns, or rows, may create a kind of piece.
    using SpawnLine = std::array<bool, kSide>;
    static constexpr SpawnLine kEveryLine = FilledWith<kSide>(true);

    std::vector<std::vector<DROP_DIR>> DropDirs;  // per cell; the first entry is the side it is refilled from
    bool isUseGravity = false;                    // some cell is not refilled from above
    std::array<Pannels, kCells> panels;
    std::array<ItemType, kCells> items = FilledWith<kCells>(ItemType::Normal);
    std::array<ColorType, kCells> colors = FilledWith<kCells>(ColorType::None);
    std::vector<int> focus;  // cells whose pieces pulse while the player rests

    SpawnLine defaultSpawnLine{};
    SpawnLine foodSpawnLine{};
    SpawnLine SpiralSpawnLine{};
    SpawnLine DonutSpawnLine{};
    SpawnLine TimeBombSpawnLine{};
    SpawnLine MysterySpawnLine{};
    SpawnLine ChameleonSpawnLine{};
    SpawnLine KeySpawnLine{};

    // By row; these count only with isUseGravity.
    SpawnLine defaultSpawnLineY = kEveryLine;
    SpawnLine foodSpawnLineY = kEveryLine;
    SpawnLine SpiralSpawnLineY = kEveryLine;
    SpawnLine DonutSpawnLineY = kEveryLine;
    SpawnLine TimeBombSpawnLineY = kEveryLine;
    SpawnLine MysterySpawnLineY = kEveryLine;
    SpawnLine ChameleonSpawnLineY = kEveryLine;
    SpawnLine KeySpawnLineY = kEveryLine;

    std::array<bool, kColors> appearColor{};  // RED to ORANGE
    std::int64_t scoreStar1 = 0, scoreStar2 = 0, scoreStar3 = 0;
    int limit_Move = 0;

    MissionType missionType = MissionType::OrderN;  // carried, not read in play
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    std::vector<MissionInfo> missionInfo;

    // Spawning. MinExist and MaxExist count pieces on the board, Interval counts moves.
    int food_MaxExist = 0, food_Interval = 0, food_SpawnCnt = 0;
    int Spiral_MinExist = 0, Spiral_MaxExist = 0, Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0, Donut_MaxExist = 0, Donut_Interval = 0, Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0, TimeBomb_MaxExist = 0, TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0, Bear_Interval = 0, Bear_SpawnCnt = 0;
    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0, Mystery_MaxExist = 0, Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0, Chameleon_MaxExist = 0, Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0, Key_MaxExist = 0, Key_Interval = 0, Key_SpawnCnt = 0;

    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    std::array<ItemType, 4> JewelTreeItem = FilledWith<4>(ItemType::Line_X);
    std::array<ColorType, 4> JewelTreeItemColor = FilledWith<4>(ColorType::Rnd);

    DifficultyType difficultyType = DifficultyType::Unknown;  // carried, not read in play
    std::string serialKey;                                    // likewise

    /// Appends "refilled from above" for every cell.
    void CreateGravity() { DropDirs.insert(DropDirs.end(), kCells, {DROP_DIR::U}); }

    /// Whether one kind's pair of spawn lines lets it appear in that cell.
    bool IsOnSpawnLine(const SpawnLine& columns, const SpawnLine& rows, int x, int y) const {
        return columns[x] && (!isUseGravity || rows[y]);
    }

    /// A clear always earns the first star.
    int StarsFor(std::int64_t score) const { return 1 + (score >= scoreStar2) + (score >= scoreStar3); }

    /// A file without gravity holds neither fall directions nor row spawn lines.
    bool Omits(std::string_view field) const {
        return !isUseGravity && (field == "DropDirs" || field.ends_with("SpawnLineY"));
    }

    MZ_JSON_FIELDS(DropDirs, isUseGravity, panels, items, colors, focus, defaultSpawnLine, foodSpawnLine,
                   SpiralSpawnLine, DonutSpawnLine, TimeBombSpawnLine, MysterySpawnLine, ChameleonSpawnLine,
                   KeySpawnLine, defaultSpawnLineY, foodSpawnLineY, SpiralSpawnLineY, DonutSpawnLineY,
                   TimeBombSpawnLineY, MysterySpawnLineY, ChameleonSpawnLineY, KeySpawnLineY, appearColor, scoreStar1,
                   scoreStar2, scoreStar3, limit_Move, missionType, isOrderNMission, isOrderSMission, isWaferMission,
                   isFoodMission, isBearMission, isIceCreamMission, isJamMission, missionInfo, food_MaxExist,
                   food_Interval, food_SpawnCnt, Spiral_MinExist, Spiral_MaxExist, Spiral_Interval, Spiral_SpawnCnt,
                   Donut_MinExist, Donut_MaxExist, Donut_Interval, Donut_SpawnCnt, TimeBomb_MinExist, TimeBomb_MaxExist,
                   TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_FirstCount, Bear_MaxExist, Bear_Interval,
                   Bear_SpawnCnt, IceCream_Interval, IceCreamCreator_Interval, Mystery_SettingType, Mystery_MinExist,
                   Mystery_MaxExist, Mystery_Interval, Mystery_SpawnCnt, Chameleon_MinExist, Chameleon_MaxExist,
                   Chameleon_Interval, Chameleon_SpawnCnt, Key_MinExist, Key_MaxExist, Key_Interval, Key_SpawnCnt,
                   S_Tree_SettingType, JewelTreeItem, JewelTreeItemColor, difficultyType, serialKey)
};

}  // namespace marzipan
