#pragma once

#include "board/panels/panel.h"

namespace marzipan {

class ParticleSystem;

/// The background tile of a playable cell.
class DefaultPanel : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Counts from 0; a negative number gives the checkerboard.
    void SetSprite(int def) override;
};

/// A gap in the field. Pieces fall through it unseen.
class EmptyPanel : public InertPanel {};

class FixedPanel : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};

/// A layer that pieces come out of. Its spout points the way they fall.
class SpawnerPanel : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};

/// A spawn point that gives what the top of the field would.
class CreatorEmptyPanel : public SpawnerPanel {};

/// A spawner of food, spirals, time bombs or keys.
class CreatorPanel : public SpawnerPanel {
public:
    SpriteRenderer* sr_handle = nullptr;  ///< May be absent.
    Vector3 rotation{0, 0, -360};         ///< The handle's turn for each piece.

    void AddAction() override;
};

/// The source that ice cream keeps growing from.
class IceCreamCreatorPanel : public InertPanel {
public:
    static inline int m_Count = 0;         ///< On the board.
    static constexpr float m_Speed = 100;  ///< Degrees a second, clockwise.

    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }
    void Update() override;
};

/// Marks a cell whose piece changes colour after every move.
class MagicColorPanel : public InertPanel {
public:
    ParticleSystem* Shine = nullptr;  ///< May be absent.

    void PlayEffect() override;
};

}  // namespace marzipan
