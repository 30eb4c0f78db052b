/*
 * Runs the map's decorations, which work independently of one another: scrolling, turning,
 * following, swinging, fluttering, button clips and edge fading. Rocking and Butterfly run as
 * routines that wait and then start tweens. Butterfly alternates between co_play, which waits, and
 * Play, which flies, and passes on in isStart whether it is arriving or leaving. ButtonAniManager
 * chooses its clip in Init, from flags that are set beforehand.
 */
#include "ui/map_decorations.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_time.h"
#include "platform/system/random.h"
#include "platform/tween/animator.h"
#include "platform/widgets/widgets.h"

namespace marzipan {
namespace {

constexpr float kShortestRest = 1, kLongestRest = 5;
constexpr float kFlightSeconds = 20;
constexpr int kMostWayPoints = 3;

constexpr std::string_view kScaleBool = "SCALE_CHK";
constexpr std::string_view kPressBool = "BUTTON_PRESS";
constexpr std::string_view kPopBool = "BUTTON_POP";

}  // namespace

void Sky::FixedUpdate() {
    newOffest += speed * Time::kStep;
    if (newOffest < -1) newOffest = 0;
    Rect& uv = target->uvRect;
    // The right edge is set first because Size() still needs the old left edge. With edges 0.2 and
    // 1.2 and an offset of 0.21, the right becomes 1.21 and then the left 0.21, so the width stays
    // 1.
    uv.max.x = newOffest + uv.Size().x;
    uv.min.x = newOffest;
}

void Rotate::Update() {
    Object().SetLocalAngle(std::fmod(Object().LocalAngle() + speed * Time::kStep, 360.f));
}

void Follow::Update() {
    if (FollowObj) Object().SetPosition(FollowObj->Position());
}

void RandomAnimation::OnEnable() {
    auto& animation = *Object().Get<Animation>();
    animation.Play();
    animation.SetTime(Random::Looks.Range(0.f, animation.Length()));
}

void ScaleAni::ScaleAnichk() {
    Object().Get<Animator>()->SetBool(kScaleBool, true);
}

void ScaleAni::Scaleidlechk() {
    Object().Get<Animator>()->SetBool(kScaleBool, false);
}

void Background::Awake() {
    m_Renderer = Object().Get<SpriteRenderer>();
}

void Rocking::Awake() {
    m_StartPos = Object().LocalPosition();
    if (!Terget) Terget = &Object();
}

void Rocking::OnEnable() {
    if (IsLoop) Actor();
}

void Rocking::OnDisable() {
    if (m_StartPos != Vector3(0)) Object().SetLocalPosition(m_StartPos);
    m_IsPlay = false;
}

void Rocking::Actor() {
    // An inactive object returns before the flag is touched. Otherwise the exchange sets it, and a
    // second call during play stops here.
    if (!Object().ActiveInHierarchy() || std::exchange(m_IsPlay, true)) return;
    // Switching only the component off leaves the routine running, and two would fight.
    StopRoutine(m_rocking);
    m_rocking = StartRoutine(Rock());
}

Routine Rocking::Rock() {
    do {
        co_await Seconds(DelayTime);
        for (const int angle : {RotateZ_Min, RotateZ_Max}) {
            // The wait matches the length of a swing, so the first swing is over when the second
            // begins. With the defaults, the swing to -10 starts after 1.1 seconds and the one to
            // 10 after 2.1.
            co_await Seconds(RepeatTime);
            Tweens::Rotate(*Terget, static_cast<float>(angle), RepeatTime).SetEase(Ease::InOutSine);
        }
    } while (IsLoop);
    m_IsPlay = false;
}

SceneObject& ButterflyPath::StartPointRandomPick() const {
    return *Random::Looks.Pick(startPoint);
}

SceneObject& ButterflyPath::WayPointRandomPick() const {
    return *Random::Looks.Pick(wayPoint);
}

void Butterfly::OnEnable() {
    nabi->Object().SetActive(false);
    PickColor();
    StartRoutine(co_play(true));
}

void Butterfly::OnDisable() {
    // Both have to stop, since a waiting routine starts a flight and a finished flight starts a
    // routine.
    StopAllRoutines();
    m_flight.Kill();
}

void Butterfly::Update() {
    if (!m_flight.IsActive()) return;
    const float x = Object().Position().x;
    const bool headsRight = x > std::exchange(m_lastX, x);
    nabi->Object().SetLocalEuler({0, headsRight ? 180 : 0, 0});
}

Routine Butterfly::co_play(bool isStart) {
    co_await Seconds(Random::Looks.Range(kShortestRest, kLongestRest));
    Play(isStart);
}

void Butterfly::Play(bool isStart) {
    if (isStart) {
        Object().SetPosition(butterflyPath->StartPointRandomPick().Position());
        // Without this, the jump to the entry point would count as movement and could turn the
        // butterfly the wrong way for a frame.
        m_lastX = Object().Position().x;
        nabi->Object().SetActive(true);
        PickColor();
    }
    std::vector<Vector3> path;
    for (int picks = Random::Looks.Range(1, kMostWayPoints + 1); picks > 0; --picks) {
        const Vector3 point = butterflyPath->WayPointRandomPick().Position();
        // Repeated picks are dropped, so a flight may visit fewer places than were drawn, but at
        // least one.
        if (std::ranges::count(path, point) == 0) path.push_back(point);
    }
    if (!isStart) path.push_back(butterflyPath->StartPointRandomPick().Position());

    // The time is fixed, so a longer path is flown faster. On arrival the next round starts with
    // isStart reversed.
    m_flight =
        Tweens::Path(Object(), std::move(path), kFlightSeconds).SetEase(Ease::Linear).OnComplete([this, isStart] {
            if (!isStart) nabi->Object().SetActive(false);
            StartRoutine(co_play(!isStart));
        });
}

void Butterfly::PickColor() {
    if (!colors.empty()) nabi->color = Random::Looks.Pick(colors).WithAlpha(nabi->color.a);
}

void ButtonAniManager::Awake() {
    m_animator = Object().Get<Animator>();
}

void ButtonAniManager::Init() {
    SetPressAniEnd();
    if (default_ani) {
        m_animator->Play("Button");
    } else if (m_special_ani) {
        m_animator->Play("Button_Special");
    }
    if (button_diplay) m_animator->Play("Button_Display");
    if (GameManager::Instance && button_pop) m_animator->SetBool(kPopBool, true);
}

void ButtonAniManager::SetSpecialAni(bool special) {
    if (m_special_ani && !special) SetPressAni();
    m_special_ani = special;
    Init();
}

void ButtonAniManager::SetPressAni() {
    m_animator->SetBool(kPressBool, true);
    m_animator->Play("Button_press");
}

void ButtonAniManager::SetPressAniEnd() {
    m_animator->SetBool(kPressBool, false);
}

void ButtonAniManager::ButtonDisplayEnd() {
    m_animator->SetBool("BUTTON_DISPLAY", false);
}

void ButtonAniManager::EndButtonPop() {
    m_animator->SetBool(kPopBool, false);
    // Cleared before Init, which would otherwise set the pop bool again.
    button_pop = false;
    default_ani = !m_special_ani;
    Init();
}

void EdgeFade::Awake() {
    // Starting at the parent keeps the object's own group out of the search.
    m_view = Object().Parent()->GetInParent<DrawGroup>();
}

void EdgeFade::LateUpdate() {
    const float y = m_view->Object().InverseTransformPoint(Object().Position()).y;
    // The nearer of the two inset edges counts. With a clip top of 300, a topInset of 20, a
    // distance of 50 and y at 255, 25 remain and the alpha is 0.5.
    const float inside = std::min(m_view->clip->max.y - topInset - y, y - m_view->clip->min.y - bottomInset);
    Object().Group()->alpha = std::clamp(inside / distance, 0.f, 1.f);
}

}  // namespace marzipan
