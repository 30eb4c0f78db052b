/*
 * Shows line blasts by stretching and fading beam sprites and, if `bshot` is set, sending shots
 * out from the centre. The row, column and cross entry points differ just in what they pass to
 * `Blast`, which places the object, hides old beams, starts the new ones and books the return to
 * the pool. The tweens run on their own from then on and hide their sprites when done. The big
 * sprite has its own sequence, which books no return.
 */
#include "abilities/effects/line_effect.h"

#include "abilities/effects/color_sprites.h"
#include "abilities/effects/effect_pool.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kBeamDepth = -1.5f;
constexpr float kBigBlastDepth = -2.5f;
constexpr float kShotDepth = -0.5f;
constexpr float kShotStart = 0.15f;
// Close to the square root of two, the ratio of a square's diagonal to its side.
constexpr float kDiagonalStretch = 1.4f;
constexpr float kBlastSeconds = 1;
constexpr float kBigShotSeconds = 3;

void StretchBeam(SpriteRenderer& beam, float length, float seconds) {
    SceneObject& object = beam.Object();
    object.SetLocalScale(1);
    object.SetActive(true);
    // The last fade left the beam transparent, so its colour has to be put back before it shows
    // again.
    beam.color = kWhite;
    Sequence(object)
        .Insert(0, Tweens::ScaleY(object, length, seconds).SetEase(Ease::Linear))
        .Insert(seconds / 2, Tweens::Fade(beam, 0, seconds / 2))
        .OnComplete([&object] {
            object.SetLocalScale(0);
            object.SetActive(false);
        });
}

/// `way` has steps of -1, 0 or 1.
void Fire(SpriteRenderer& shot, Vector2 way, float reach, float seconds) {
    SceneObject& object = shot.Object();
    object.SetLocalPosition(Vector3(way * kShotStart, kShotDepth));
    // Zero degrees points up and angles grow anticlockwise: {0, 1} gives 0, {-1, 0} gives 90 and
    // {1, 1} gives -45.
    object.SetAngle(std::atan2(-way.x, way.y) / kRadiansPerDegree);
    object.SetActive(true);
    const bool diagonal = way.x != 0 && way.y != 0;
    Tweens::LocalMove(object, {way * reach, diagonal ? -1 : kShotDepth}, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([&object] { object.SetActive(false); });
}

}  // namespace

void LineEffect::Reset(Vector3 pos) {
    Object().SetPosition(pos);
}

void LineEffect::LineXEffect(Vector3 pos, ColorType color) {
    Blast(pos, color, LineType::LineX, false, {LineX});
}

void LineEffect::LineYEffect(Vector3 pos, ColorType color) {
    Blast(pos, color, LineType::LineY, false, {LineY});
}

void LineEffect::LineCEffect(Vector3 pos, ColorType color, bool bonus) {
    Blast(pos, color, LineType::CrossLT, bonus, {LineCL, LineCR});
}

void LineEffect::Blast(Vector3 pos, ColorType color, LineType line, bool bonus,
                       std::initializer_list<SpriteRenderer*> beams) {
    Reset({pos.x, pos.y, kBeamDepth});
    // The last blast's beams outlast its time out of the pool.
    for (SpriteRenderer* beam : {LineX, LineY, LineCL, LineCR}) beam->Object().SetActive(false);

    const Sprite* sprite = SpriteOfColor(m_ListLineSpr, OrAnyColor(color));
    // With the default sizes a row or column beam grows to 30, a cross beam to 30 * 1.4 = 42 and a
    // bonus cross beam to 7 * 1.4 = 9.8.
    const float length = (bonus ? scale_y_bonus : scale_y) * (line == LineType::CrossLT ? kDiagonalStretch : 1);
    for (SpriteRenderer* beam : beams) {
        beam->sprite = sprite;
        StretchBeam(*beam, length, bonus ? scale_time_bonus : scale_time);
    }
    if (bshot) LineShotEffect(color, line, bonus);
    // The second counts from the start of the blast. A beam with the default `scale_time` of 1.2
    // still has 0.2 seconds to run then.
    StartRoutine(ReStore(kBlastSeconds));
}

void LineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
    for (SpriteRenderer* shot : {LineShot1, LineShot2, LineShot3, LineShot4})
        shot->sprite = SpriteOfColor(m_ListLineShotSpr, color);
    switch (line) {
        case LineType::LineX:
            Fire(*LineShot1, {-1, 0}, shotmove, shottime);
            Fire(*LineShot2, {1, 0}, shotmove, shottime);
            break;
        case LineType::LineY:
            Fire(*LineShot3, {0, 1}, shotmove, shottime);
            Fire(*LineShot4, {0, -1}, shotmove, shottime);
            break;
        // Both diagonals fire together, so the two cross values share one case.
        case LineType::CrossLT:
        case LineType::CrossRT: {
            const float reach = bonus ? shotmove_small : shotmove;
            const float seconds = bonus ? shottime_small : shottime;
            Fire(*LineShot1, {-1, 1}, reach, seconds);
            Fire(*LineShot2, {1, 1}, reach, seconds);
            Fire(*LineShot3, {-1, -1}, reach, seconds);
            Fire(*LineShot4, {1, -1}, reach, seconds);
            break;
        }
    }
}

void LineEffect::CombineBrust_Sprite(Vector3 pos, ColorType /*color*/, bool cross) {
    Reset({pos.x, pos.y, kBigBlastDepth});
    LineBig_Sprite->SetActive(true);
    LineBig_Sprite->SetLocalAngle(cross ? 45 : 0);
    LineBig_Sprite->SetLocalScale(0.3f);
    // The sprite is hidden after 0.14 + 0.6 + 0.3 = 1.04 seconds, which a caller has to allow for
    // before it returns the object.
    Sequence(Object())
        .AppendInterval(0.14f)
        .Append(Tweens::Scale(*LineBig_Sprite, 1, 0.6f).SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .OnComplete([this] { LineBig_Sprite->SetActive(false); });
}

void LineEffect::LineShotBigEffect(Vector3 pos, ColorType /*color*/, LineType /*line*/) {
    Reset({pos.x, pos.y, kBigBlastDepth});
    StartRoutine(ReStore(kBigShotSeconds));
}

Routine LineEffect::ReStore(float delay) {
    co_await Seconds(delay);
    Restore();
}

void LineEffect::Restore() {
    ReturnToPool(*this);
}

}  // namespace marzipan
