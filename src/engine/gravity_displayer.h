#pragma once

#include <array>
#include <string>

#include "core/data/enums.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace marzipan {

class Board;
class Item;
class SpriteRenderer;

/// The arrow that shows which way pieces fall through a cell. It sits on the cell's object. Showing one arrow shows
/// those downstream a moment later, so a wave runs along every fall path; touching a piece fades them all.
class GravityDisplayer : public Component {
public:
    /// No arrow of this stage has pointed anywhere but down.
    static inline bool UseDefaultGravity = true;
    static void ClearData() { UseDefaultGravity = true; }

    // Set by the scene.
    std::array<std::string, 4> m_dropDirections;  // a sprite for each DROP_DIR
    SpriteRenderer* m_target = nullptr;           // on a child of the cell
    AnimationCurve alphaCurve;
    AnimationCurve positionCurve;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void Disable();
    /// Where the arrow's slide ends, from the middle of the cell.
    static Vector3 GetDropPosition(DROP_DIR dir);

private:
    void OnClickItem(Item*) { Disable(); }
    Routine RunAnimation(Vector3 to_pos);
    Routine DisableAnimation();
    void SetAlpha(float alpha);

    Board* m_Board = nullptr;
    RoutineId AnimationRoutine = RoutineId::None;
};

}  // namespace marzipan
