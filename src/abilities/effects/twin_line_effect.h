#pragma once

#include <vector>

#include "core/data/enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace marzipan {

class Sequence;
class SpriteRenderer;
class TrailRenderer;

/// The sweep of a line blast: two heads fly apart along a row, a column or both diagonals, drawing coloured trails.
/// An instance serves one sweep and then returns to the pool.
class TwinLineEffect : public Component {
public:
    /// One line, turned so that its own y axis runs along it. `alpha` flies up that axis and `beta` down.
    struct LineObject {
        SceneObject* lineObject = nullptr;
        SpriteRenderer* alpha = nullptr;
        TrailRenderer* alpha_Trail_Color = nullptr;
        SpriteRenderer* beta = nullptr;
        TrailRenderer* beta_Trail_Color = nullptr;
    };

    /// In colour order.
    SpriteList m_ListLineSpr;
    /// The row, the column and the two diagonals.
    std::vector<LineObject> lineObjects;
    float scale_time = 1;
    /// The share of the sweep, at its end, in which the trails fade.
    float scale_out = 0.6f;
    float move_amount = 10;

    void LineXEffect(Vector3 pos, ColorType color, float size) { Sweep(pos, color, size, 0, 1); }
    void LineYEffect(Vector3 pos, ColorType color, float size) { Sweep(pos, color, size, 1, 1); }
    void LineCEffect(Vector3 pos, ColorType color, float size) { Sweep(pos, color, size, 2, 2); }
    void Reset(Vector3 pos);
    void Restore();

    /// The last sweep may have been cut short.
    void OnEnable() override { ActiveLineObjectAll(false); }

private:
    void Sweep(Vector3 pos, ColorType color, float size, int firstLine, int lineCount);
    void SetSprite(const LineObject& line, ColorType color) const;
    void SetColor(const LineObject& line, Color tint) const;
    void Animate(const LineObject& line, Sequence& sweep);
    /// A trail clears itself when its object is switched off.
    void ActiveLineObjectAll(bool enable);
};

}  // namespace marzipan
