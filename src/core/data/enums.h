#pragma once

#include "platform/system/named_enum.h"

// The kinds that stage files store. Files hold a member's name or its number, so neither may change.
namespace marzipan {

// clang-format off

/// The kind of a piece. The plain and special kinds lie below CondItem_Last, which no piece has.
MZ_NAMED_ENUM(ItemType,
    None = -1,
    Normal, Butterfly, Line_X, Line_Y, Line_C, Bomb, Rainbow, CondItem_Last,
    Donut = 20, Spiral, JellyBear, TimeBomb,
    Mystery = 30, Chameleon,
    JellyMon = 35, Ghost,
    Key = 40,
    BonusCross = 90, BonusBomb,
    Misson_Food1 = 100, Misson_Food2, Misson_Food3, Misson_Food4, Misson_Food5, Misson_Food6);

/// Rnd stands for a colour drawn from those of the stage.
MZ_NAMED_ENUM(ColorType, None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd);

/// The kind of a cell's layer. The number is also its depth: negative kinds lie in front of the piece.
MZ_NAMED_ENUM(PanelType,
    Default_Empty = 101, Default_Full = 100,
    Creator_Empty = 90,
    Stele = 82, Stele_Hide = 81, Wafer_floor = 80, Jam = 79,
    JewelTree_A = 32, JewelTree_B, JewelTree_C, JewelTree_D,
    Ring = 31, MagicColor = 30, S_Tree = 29, Cracker = 28,
    Cake_A = 24, Cake_B, Cake_C, Cake_D,
    ConveyerBelt = 23, IceCream_Block = 22, IceCream_Creator = 21, Bread_Block = 20, Fixed_Block = 19,
    Lolly_Cage = -10, Ice_Cage = -11, Bottle_Cage = -12,
    Creator_Food = -20, Creator_Sprial = -21, Creator_TimeBomb = -22,
    Creator_Food_Sprial = -23, Creator_Food_TimeBomb = -24, Creator_Sprial_TimeBomb = -25,
    Creator_Key = -26, Creator_Key_Food = -27, Creator_Key_TimeBomb = -28,
    Warp_In = -30, Warp_Out = -31, FoodArrive = -32, JellyBearStart = -33);

/// The group of a goal.
MZ_NAMED_ENUM(MissionType, OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Stele);

/// What a goal counts. The colours have the numbers of ColorType.
MZ_NAMED_ENUM(MissionKind,
    None, Red, Yellow, Green, Blue, Purple, Orange,
    Donut, Spiral, Bread, LollyCage, IceCage, Cracker, Bottle, S_Tree,
    Line, Line_Line,
    Cross, Cross_Line, Cross_Cross,
    Bomb, Bomb_Line, Bomb_Cross, Bomb_Bomb,
    Rainbow, Rainbow_Line, Rainbow_Cross, Rainbow_Bomb, Rainbow_Rainbow,
    TimeBomb, Wafer,
    StrawberryCake, ChocolatePiece, MintCake, Parfait, WhiteCake, Hamburger,
    Bear, IceCream, Jam, Stele);

/// The side from which a cell is refilled. List is no side: it marks the start of a list drop.
MZ_NAMED_ENUM(DROP_DIR, U, D, L, R, List);

/// The way from a cell to a neighbour.
MZ_NAMED_ENUM(SQR_DIR, NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT);

MZ_NAMED_ENUM(ConveyerBeltType, Start, Mid, End);

/// A side of a belt's cell, in clockwise order.
MZ_NAMED_ENUM(ConveyerBeltDir, Left, Top, Right, Bottom);

/// A row of the mystery table.
MZ_NAMED_ENUM(MysterySettingType,
    Mystery_Basic, Mystery_Easy, Mystery_Normal, Mystery_Hard, Mystery_Special,
    Mystery_Ice, Mystery_Bread, Mystery_Bear, Mystery_TimeBomb, Mystery_Empty);

/// A column of the mystery table: what a mystery piece turns into. Last is their number.
MZ_NAMED_ENUM(MysteryItemType,
    Normal, Line, Bomb, XLine, Rainbow,
    Normal_Ice, Line_Ice, Bomb_Ice, XLine_Ice, Rainbow_Ice,
    Bread1, Bread2, Bread3, Bread4, Bread5,
    IceCream, JellyBear, Spiral, TimeBomb, Normal_Lolly, Chameleon, Butterfly, Last);

/// A row of the tree table.
MZ_NAMED_ENUM(S_TreeSettingType, Basic, Easy, Normal, Hard, Last_Test);

/// A column of the tree table: what a tree leaves behind. Last is their number.
MZ_NAMED_ENUM(S_TreeItemType,
    Normal, Line_X, Line_Y, Line_C, Bomb, Rainbow,
    Donut, Spiral, JellyBear, TimeBomb, Mystery, Chameleon, JellyMon, Ghost, Key, Last);

MZ_NAMED_ENUM(DifficultyType, Unknown, Easy, Normal, Hard);

// clang-format on

}  // namespace marzipan
