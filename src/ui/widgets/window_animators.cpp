/*
 * Ends a clip by clearing the bool that started it and then raising `EndAniCall`; without an
 * `Animator`, only the call happens.
 */
#include "ui/widgets/window_animators.h"

#include "platform/tween/animator.h"

namespace marzipan {

void WindowAnimator::EndClip(const char* boolName) {
    SetBool(boolName, false);
    EndAniCall.RaiseOnce();
}

void WindowAnimator::SetBool(const char* name, bool value) {
    if (auto* ani = Object().Get<Animator>()) ani->SetBool(name, value);
}

}  // namespace marzipan
