#pragma once

#include "board/items/item_manager.h"
#include "platform/render/particle_system.h"

namespace marzipan {

/// Starts a piece's particles afresh in that colour, if it has any.
inline void Glow(ParticleSystem* light, ColorType color) {
    if (!light) return;
    light->Tint(ItemManager::Instance->GetColor(color));
    light->Play();
}

}  // namespace marzipan
