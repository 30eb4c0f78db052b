/*
 * Bends captions glyph by glyph and plays one of them for a pooled object. Enabling a caption
 * bends it, and its fixed update bends it again once its text block turns stale. Play enables one
 * caption, holds it for a second, fades it out and then gives the object back through Restore.
 */
#include "ui/combo_text.h"

#include "core/object_pool.h"
#include "platform/text/text_mesh.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

/// The share of the text's width over which the arch's slope is measured.
constexpr float kSlopeStep = 0.0001f;

}  // namespace

void ArchedText::Awake() {
    textComponent = Object().Get<TextMesh>();
}

void ArchedText::FixedUpdate() {
    if (textComponent && textComponent->block.IsStale()) UpdateCurveMesh();
}

void ArchedText::OnDisable() {
    if (textComponent) textComponent->block.Invalidate();
}

void ArchedText::UpdateCurveMesh() {
    if (!textComponent) return;
    TextBlock& text = textComponent->block;
    text.Invalidate();  // start from flat glyphs
    const Rect bounds = text.Layout().bounds;
    const float width = bounds.Size().x;
    // Empty text has no width to divide by below.
    if (width <= 0) return;

    for (TextGlyph& glyph : text.EditGlyphs()) {
        const Vector2 pivot{(glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.baseline};
        const float across = (pivot.x - bounds.min.x) / width;
        // With the default curve and scale, a glyph halfway across is lifted by 0.25 * 100 = 25.
        const float lift = vertexCurve.Evaluate(across) * curveScale;
        const float rise = vertexCurve.Evaluate(across + kSlopeStep) * curveScale - lift;
        const Vector2 along = Normalized(Vector2(width * kSlopeStep, rise));
        // The axes are the arch's unit tangent and its normal, so a glyph turns without being
        // stretched; where the arch is level it is merely lifted.
        const Affine bend{.xAxis = along, .yAxis = {-along.y, along.x}, .origin = {pivot.x, pivot.y + lift, 0}};
        for (Vector2& corner : glyph.corners) corner = bend.Apply(corner - pivot);
    }
}

void ComboText::Play(int index) {
    for (ArchedText* caption : text_ArchedText) caption->Object().SetActive(false);
    if (index < 0 || index >= std::ssize(text_ArchedText)) return;

    ArchedText& caption = *text_ArchedText[index];
    caption.Object().SetActive(true);  // which bends it
    // An earlier fade leaves the alpha at 0.
    caption.textComponent->color.a = 1;
    Sequence(Object()).AppendInterval(1).Append(Tweens::Fade(*caption.textComponent, 0, 0.3f)).OnComplete([this] {
        Restore();
    });
}

void ComboText::Restore() {
    ObjectPool::Instance->Restore(Object());
}

}  // namespace marzipan
