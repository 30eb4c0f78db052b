#pragma once

#include "platform/scene/component.h"

namespace marzipan {

class Item;
class SpriteRenderer;

/// A blinking copy of a picture, which marks a piece or a layer that is about to go off.
class SignEffect : public Component {
public:
    SpriteRenderer* m_Sr = nullptr;

    void Play(SpriteRenderer* render, float time, float size);
    /// The copy also follows the piece's changes of picture.
    void Play(Item* item, float time, float size);
    void ReStore();

    void LateUpdate() override;

private:
    void Follow();

    SpriteRenderer* m_source = nullptr;
    /// Ends when the source is hidden or goes back to the pool.
    Life m_sourceLife;
    bool m_followsSprite = false;
    float m_size = 1;
};

}  // namespace marzipan
