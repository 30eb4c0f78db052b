/*
 * Draws lightning as a line of three points whose middle is moved at random. `SetInfo` stores the
 * request, books the return and draws the first shape at once; `Update` then counts the run time
 * down and draws a new shape whenever `timer` runs out. When the time is up the line is emptied
 * and the callback runs, while the object stays out for a little longer.
 */
#include "abilities/effects/rainbow_convert_effect.h"

#include "abilities/effects/effect_pool.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_time.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

/// Lets the sparks die down.
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void RainbowConvertEffect::SetInfo(SceneObject& start, SceneObject& end, float time, float range, EffectOptions options,
                                   Action onComplete) {
    m_start = &start;
    m_end = &end;
    StartPosition = start.Position();
    EndPosition = end.Position();
    RunTime = time;
    LineRange = range;
    PlayOptions = options;
    CompleteAction = std::move(onComplete);
    Object().SetPosition(StartPosition + kTowardsViewer * 0.15f);
    Invoke(RunTime + kLingerSeconds, [this] { ReStore(); });
    Play();
}

void RainbowConvertEffect::ReStore() {
    m_start = m_end = nullptr;
    ReturnToPool(*this);
}

void RainbowConvertEffect::Update() {
    if (RunTime > 0) {
        RunTime -= Time::kStep;
        if (timer <= 0) GenerateLine();
        timer -= Time::kStep;
        return;
    }
    Line->points.clear();
    // Emptied before the call, so it runs once although later updates come through here too, and a
    // callback that starts this effect again keeps its new action.
    if (CompleteAction) std::exchange(CompleteAction, {})();
}

void RainbowConvertEffect::Play() {
    if (Has(EffectOptions::Play_WorldModule)) {
        WorldModule->Object().SetPosition(EndPosition + kTowardsViewer * 0.5f);
        if (!WorldModule->IsPlaying()) WorldModule->Play();
    }
    Frame = StartFrame;
    GenerateLine();
}

void RainbowConvertEffect::GenerateLine() {
    const bool follows = Has(EffectOptions::Follow_Object) && m_start && m_end;
    // The spark between two pieces runs behind them; a strike lies in front.
    const Vector3 from = follows ? m_start->Position() - kTowardsViewer : StartPosition + kTowardsViewer;
    const Vector3 to = follows ? m_end->Position() - kTowardsViewer : EndPosition + kTowardsViewer;
    Line->Object().SetPosition(from);  // A line is sorted by its object.
    // At right angles to the line: from (0, 0) to (4, 0) this is (0, 1), so a range of 0.5 puts
    // the middle at x 2, y between -0.5 and 0.5.
    const Vector3 across = Normalized(Vector3(from.y - to.y, to.x - from.x, 0));
    Line->points = {from, (from + to) * 0.5f + across * Random::Looks.Range(-LineRange, LineRange), to};
    ShowNextFrame();
    timer = duration;
}

void RainbowConvertEffect::ShowNextFrame() {
    const int frameCount = LineRow * LineCol;
    const int frame = StartFrame < 0 ? Random::Looks.Range(0, frameCount) : Frame++ % frameCount;
    Line->textureScale = 1.f / Vector2(LineCol, LineRow);
    // Frame 5 on a sheet of 2 rows and 4 columns is column 1, row 1, counted from 0: offset (1 /
    // 4, 1 / 2).
    Line->textureOffset = Vector2(frame % LineCol, frame / LineCol) * Line->textureScale;
}

}  // namespace marzipan
