#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace marzipan {

class TextMesh;

/// Bends the text mesh of its object into an arch.
class ArchedText : public Component {
public:
    TextMesh* textComponent = nullptr;
    /// The lift across the text's width, from 0 to 1.
    AnimationCurve vertexCurve{{0, 0}, {0.5f, 0.25f}, {1, 0}};
    float curveScale = 100;

    /// Lifts each glyph to the arch and turns it to the arch's slope.
    void UpdateCurveMesh();

    void Awake() override;
    void OnEnable() override { UpdateCurveMesh(); }
    void FixedUpdate() override;
    void OnDisable() override;
};

/// The praise for a long cascade: shows one of its captions, fades it and returns to the pool.
class ComboText : public Component {
public:
    std::vector<ArchedText*> text_ArchedText;

    void Play(int index);
    void Restore();
};

}  // namespace marzipan
