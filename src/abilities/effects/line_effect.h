#pragma once

#include <initializer_list>

#include "core/data/enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace marzipan {

class SpriteRenderer;

/// A line blast made of beams that stretch and fade, with shots flying ahead of them: an alternative to
/// `TwinLineEffect` for templates.
class LineEffect : public Component {
public:
    enum class LineType { LineX, LineY, CrossLT, CrossRT };

    /// Both in colour order.
    SpriteList m_ListLineSpr, m_ListLineShotSpr;
    /// The beams of the row, the column and the two diagonals, each stretched along its own y axis.
    SpriteRenderer *LineX = nullptr, *LineY = nullptr, *LineCL = nullptr, *LineCR = nullptr;
    SpriteRenderer *LineShot1 = nullptr, *LineShot2 = nullptr, *LineShot3 = nullptr, *LineShot4 = nullptr;
    SceneObject* LineBig_Sprite = nullptr;

    float scale_y = 30, scale_time = 1.2f;
    float scale_y_bonus = 7, scale_time_bonus = 0.6f;
    bool bshot = false;
    float shotmove = 7, shottime = 0.1f;
    float shotmove_small = 1.4f, shottime_small = 0.2f;

    void Reset(Vector3 pos);
    void LineXEffect(Vector3 pos, ColorType color);
    void LineYEffect(Vector3 pos, ColorType color);
    void LineCEffect(Vector3 pos, ColorType color, bool bonus);
    void LineShotEffect(ColorType color, LineType line, bool bonus);
    /// Shows the big blast. The caller has to return the object.
    void CombineBrust_Sprite(Vector3 pos, ColorType color, bool cross);
    /// Shows nothing, and holds the object for three seconds.
    void LineShotBigEffect(Vector3 pos, ColorType color, LineType line);
    void Restore();

private:
    Routine ReStore(float delay);
    void Blast(Vector3 pos, ColorType color, LineType line, bool bonus, std::initializer_list<SpriteRenderer*> beams);
};

}  // namespace marzipan
