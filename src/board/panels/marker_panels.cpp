/*
 * Sets up the warp and food exit markers with the picture for their Defence, and plays their
 * effects on request.
 */
#include "board/panels/marker_panels.h"

#include "platform/render/particle_system.h"
#include "ui/widgets/sprite_animations.h"

namespace marzipan {

void WarpPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void WarpPanel::PlayEffect() {
    // A request while the particles are running leaves them undisturbed.
    if (!Particle->IsPlaying()) Particle->Play();
}

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    if (m_SpriteAnim) m_SpriteAnim->Stop();
}

void FoodArvPanel::PlaySpriteAni() {
    // Without a frame animation the exit falls back to the pop of the base class.
    if (!m_SpriteAnim) return Panel::PlaySpriteAni();
    m_SpriteAnim->ResetToBeginning();
    m_SpriteAnim->Play([this] { m_SpriteAnim->Stop(); });
}

}  // namespace marzipan
