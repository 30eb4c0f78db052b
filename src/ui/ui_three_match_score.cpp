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

/// Moves markers apart that would overlap, as little as they must. `wanted` holds the markers' middles from left to
/// right. Of all rows of middles a marker's side apart, in that order and inside the room, it takes the nearest to
/// `wanted` (least squares); markers that already stand apart inside the room keep their places.
///
/// Less each middle's index times the side, the rule "a side apart" becomes "not falling", and the room one interval
/// for all. The nearest row that does not fall pools each run of neighbours that falls into its mean, and clipping
/// that row into the interval keeps it the nearest.
template <std::size_t N>
std::array<float, N> SpreadApart(const std::array<float, N>& wanted, const UI_ThreeMatch::MarkerRoom& room) {
    struct Pool {
        float sum;
        std::size_t count;
        float Mean() const { return sum / static_cast<float>(count); }
    };
    std::array<Pool, N> pools{};
    std::size_t pooled = 0;
    for (std::size_t i = 0; i < N; ++i) {
        pools[pooled++] = {wanted[i] - static_cast<float>(i) * room.side, 1};
        while (pooled > 1 && pools[pooled - 2].Mean() > pools[pooled - 1].Mean()) {
            pools[pooled - 2] = {pools[pooled - 2].sum + pools[pooled - 1].sum,
                                 pools[pooled - 2].count + pools[pooled - 1].count};
            --pooled;
        }
    }
    const float lowest = room.left;
    const float highest = std::max(lowest, room.right - static_cast<float>(N - 1) * room.side);
    std::array<float, N> spread{};
    std::size_t i = 0;
    for (std::size_t pool = 0; pool < pooled; ++pool) {
        const float level = std::clamp(pools[pool].Mean(), lowest, highest);
        for (std::size_t k = 0; k < pools[pool].count; ++k, ++i) spread[i] = level + static_cast<float>(i) * room.side;
    }
    return spread;
}

}  // namespace

void UI_ThreeMatch::ScoreUIInit() {
    for (SceneObject* star : m_stars) star->SetActive(false);
    m_scoreGauge->fill.amount = 0;
    if (m_scoreLabel->Enabled()) m_scoreLabel->SetText("0");

    // Without a third star's score the last stage's fractions stay, and a first stage places the markers from the
    // fractions that every stage starts from.
    const Stage& stage = *MatchManager::Instance->m_CSD;
    if (stage.scoreStar3 != 0) {
        const auto full = static_cast<float>(stage.scoreStar3);
        m_starFractions = {static_cast<float>(stage.scoreStar1) / full, static_cast<float>(stage.scoreStar2) / full, 1};
    }

    // The editor takes any scores: a star may be worth more than the third, or less than nothing, or two may be equal.
    // A marker stands on the gauge where its star lights, and markers keep the order of their stars' scores.
    std::array<std::size_t, 3> order{0, 1, 2};
    const auto onGauge = [this](std::size_t star) { return std::clamp(m_starFractions[star], 0.f, 1.f); };
    std::ranges::stable_sort(order, {}, onGauge);
    std::array<float, 3> wanted{};
    for (std::size_t i = 0; i < order.size(); ++i) wanted[i] = ScoreFillAmountToPosition(onGauge(order[i]));
    const std::array<float, 3> spread = SpreadApart(wanted, m_markerRoom);
    for (std::size_t i = 0; i < order.size(); ++i) m_scoreMarkers[order[i]]->SetLocalPosition(Vector3(spread[i], 0, 0));
}

float UI_ThreeMatch::ScoreFillAmountToPosition(float fillAmount) const {
    return m_scoreGauge->size.x * (fillAmount - 0.5f);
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
