/*
 * Shows pooled captions, one held and then faded, the other timed by its animation, and hands each
 * back to the pool when its show is over.
 */
#include "abilities/effects/captions.h"

#include "abilities/effects/effect_pool.h"
#include "platform/text/text_mesh.h"
#include "platform/tween/animator.h"
#include "platform/widgets/widgets.h"

namespace marzipan {
namespace {

constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void AniText::Play() {
    // A caption from the pool may still have the alpha of 0 that its last fade left, so scale and
    // alpha are reset first.
    Object().SetLocalScale(1);
    Text->color.a = 1;
    Sequence(Object()).AppendInterval(kHoldSeconds).Append(Tweens::Fade(*Text, 0, kFadeSeconds)).OnComplete([this] {
        Restore();
    });
}

void AniText::Restore() {
    ReturnToPool(*this);
}

void Anim_Text::Awake() {
    m_UISpr = Object().GetInChildren<UISprite>();
    m_Anim = Object().GetInChildren<Animation>();
}

void Anim_Text::SetSprite(std::string_view spritename) {
    m_UISpr->SetSpriteName(spritename);
    m_UISpr->UseSpriteSize();
    m_Anim->Play();
    Invoke(m_Anim->Length(), [this] { Restore(); });
}

void Anim_Text::Restore() {
    ReturnToPool(*this);
}

}  // namespace marzipan
