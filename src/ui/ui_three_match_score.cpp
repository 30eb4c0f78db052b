#include <algorithm>

#include "core/object_pool.h"
#include "engine/match_manager.h"
#include "platform/system/device.h"
#include "platform/widgets/widgets.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr float kCountUpSeconds = 0.3f;
constexpr float kScoreTextRise = 0.1f;  // in the interface camera's units

void SetStar(SceneObject& star) {
    if (star.ActiveSelf()) return;
    star.SetActive(true);
    star.SetLocalScale(2);
    Tweens::Scale(star, 1, 0.3f).SetEase(Ease::InQuad);
}

}  // namespace

void UI_ThreeMatch::ScoreUIInit() {
    for (SceneObject* star : m_stars) star->SetActive(false);
    m_scoreGauge->fill.amount = 0;
    if (m_scoreLabel->Enabled()) m_scoreLabel->SetText("0");

    const Stage& stage = *MatchManager::Instance->m_CSD;
    if (stage.scoreStar3 == 0) return;
    const auto full = static_cast<float>(stage.scoreStar3);
    m_starFractions = {static_cast<float>(stage.scoreStar1) / full, static_cast<float>(stage.scoreStar2) / full, 1};
    for (std::size_t i = 0; i < m_stars.size(); ++i) ScoreFillAmountToPosition(m_starFractions[i], *m_scoreMarkers[i]);
}

void UI_ThreeMatch::ScoreFillAmountToPosition(float fillAmount, SceneObject& marker) const {
    marker.SetLocalPosition(Vector3(m_scoreGauge->size.x * (fillAmount - 0.5f), 0, 0));
}

void UI_ThreeMatch::ScoreUpdate(int score) {
    const auto target = static_cast<float>(score);
    if (score <= 0) {
        m_tweenScore.Kill();
        m_currentScore = 0;
        for (SceneObject* star : m_stars) star->SetActive(false);
    } else if (m_tweenScore.IsActive()) {
        m_tweenScore.Retarget(target);
    } else {
        m_tweenScore =
            Tweens::Value(Object(), m_currentScore, target, kCountUpSeconds, [this](float shown) { ShowScore(shown); });
    }
}

void UI_ThreeMatch::ShowScore(float score) {
    m_currentScore = score;
    if (m_scoreLabel->Enabled()) m_scoreLabel->SetText(Device::GroupDigits(RoundToInt(score)));

    const auto full = static_cast<float>(MatchManager::Instance->m_CSD->scoreStar3);
    const float ratio = score >= full ? 1 : score / full;
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        if (ratio >= std::min(m_starFractions[i], 1.f)) SetStar(*m_stars[i]);
    }
    m_scoreGauge->fill.amount = ratio;
}

void UI_ThreeMatch::ScoreText(int Score, Vector3 pos, ColorType type) {
    SceneObject& object = Take(PF_ScoreText);
    const bool coloured = type >= ColorType::RED && type <= ColorType::ORANGE;
    const ScoreTextSettting& setting = m_ScoreTextSetting[coloured ? static_cast<std::size_t>(type) : 0];
    UILabel& label = *object.Get<UILabel>();
    label.SetText(std::to_string(Score));
    label.color = setting.color;
    label.Style().outlineColor = setting.effectColor;

    const Vector3 start = OverBoard(pos);
    object.SetPosition(start);
    object.SetLocalScale(0);
    Sequence(object)
        .Append(Tweens::Scale(object, 1.2f, 0.5f).SetEase(Ease::OutBounce))
        .Append(Tweens::Scale(object, 1, 0.3f).SetEase(Ease::InBounce))
        .AppendInterval(2)
        .Insert(0.5f, Tweens::MoveY(object, start.y + kScoreTextRise, 0.4f).SetEase(Ease::OutBounce))
        .Insert(0.7f, Tweens::Fade(label, 0, 0.3f))
        .OnComplete([&object] { ObjectPool::Instance->Restore(object); });
}

}  // namespace marzipan
