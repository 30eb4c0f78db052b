#pragma once

#include "board/panels/panel.h"

// The layers that sit on a cell's edge, outside its stack.
namespace marzipan {

class ParticleSystem;
class UI2DSpriteAnimationEx;

/// One end of a warp.
class WarpPanel : public Panel {
public:
    /// A piece sinks in this far behind the others and comes out this far in front, so that the masks can tell it
    /// from the pieces of the cells that it overlaps.
    static constexpr float kLift = 0.02f;

    ParticleSystem* Particle = nullptr;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board*, HitComplete complete) override { complete(true, this); }
    void PlayEffect() override;
};

class WarpInPanel : public WarpPanel {};
class WarpOutPanel : public WarpPanel {};

/// The exit at which food is collected.
class FoodArvPanel : public InertPanel {
public:
    UI2DSpriteAnimationEx* m_SpriteAnim = nullptr;  ///< May be absent.

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void PlaySpriteAni() override;
};

}  // namespace marzipan
