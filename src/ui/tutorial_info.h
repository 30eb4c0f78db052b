#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/enums.h"
#include "core/text_ids.h"
#include "platform/scene/math.h"

namespace marzipan {

/// Only the stage screen has targets so far.
enum class UIType { WorldMap, ThreeMatch, Popup };
enum class TutorialCharacterPosition { None, Left, Right };

/// A cut-out over a cell. Lengths are layout units.
struct BoardInfo {
    /// Column and row.
    Vector2 coordinate{0};
    /// One of the cells that the page wants swapped.
    bool touch = false;
    /// Its piece pulses.
    bool focus = false;
    /// To the right and downwards.
    Vector2 addPos{0};
    Vector2 addSize{0};
};

/// A cut-out over an object of the display, which `UI_ThreeMatch::List_Tutorial_Target` names.
struct TargetInfo {
    int index = 0;
    UIType type = UIType::ThreeMatch;
    Vector2 bound{0};
    /// Of the cut-out's middle, from the object.
    Vector2 pos{0};
    /// The finger points at it, and it takes touches.
    bool touch = false;
    bool arrow = false;
    /// For a part that is not square: the pictures `<outline>_corners` and `<outline>_ring` shade the cut-out's corners
    /// round the part's own outline and rim it. Empty for a square cut-out.
    std::string_view outline;
    /// Of the cut-out's corners, round a panel with rounded ones. Its rim is the picture `spotlight_rounded`, whose
    /// corners are as round as the panels' of the display.
    float radius = 0;
};

/// One page of a tutorial.
struct TutorialInfo {
    int m_Stage = 0;
    int m_Page = 0;
    /// Without one there is no talk box.
    std::optional<Text> m_TextTableIndex;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<TargetInfo> List_MaskTarget;
    TutorialCharacterPosition CharacterPosition = TutorialCharacterPosition::Right;
    float m_TalkBox_Hight = 0;
    /// The arrow stands below its target, not above it.
    bool m_ArrowBottom = false;
    /// The colours of the next pieces to fall in.
    std::vector<ColorType> List_Seed;
};

}  // namespace marzipan
