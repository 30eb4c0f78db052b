#pragma once

#include <array>

#include "board/items/item.h"

namespace marzipan {

class ParticleSystem;
class UI2DSpriteAnimationWithMask;

/// A line, cross, bomb or rainbow. Of two swapped specials the one that comes later in `ItemType` hosts the
/// combination, and counts for the pair's goal as well as its own.
class BlastItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;

protected:
    /// Starts the ability of the pair, for a partner that `CheckCombine` accepts.
    virtual void Combine(ItemType partner, Action Complete) = 0;
};

/// What the row, column and diagonal pieces share.
class LineItem : public BlastItem {
public:
    /// Optional. Its sheet has a picture for each colour.
    ParticleSystem* Light = nullptr;

    void SetColor(ColorType color) override;
};

/// Clears its row.
class LineXItem : public LineItem {
public:
    void Brust(Action Complete) override;

private:
    void Combine(ItemType partner, Action Complete) override;
};

/// Clears its column.
class LineYItem : public LineItem {
public:
    void Brust(Action Complete) override;

private:
    void Combine(ItemType partner, Action Complete) override;
};

/// Clears both diagonals.
class LineCItem : public LineItem {
public:
    void Brust(Action Complete) override;

private:
    void Combine(ItemType partner, Action Complete) override;
};

/// Clears the eight cells around it and four tips beyond them.
class BombItem : public BlastItem {
public:
    ParticleSystem* Light = nullptr;  ///< Optional.

    void Brust(Action Complete) override;
    void SetColor(ColorType color) override;

private:
    void Combine(ItemType partner, Action Complete) override;
};

/// Clears every piece of one colour.
class RainbowItem : public BlastItem {
public:
    /// Degrees a second.
    static constexpr float kRestingAuraSpeed = 100;
    static constexpr float kStrikingAuraSpeed = 1800;

    SceneObject* m_AuraEffect = nullptr;  ///< Optional.
    float m_AuraEffectSpeed = kRestingAuraSpeed;
    /// The rainbows that are striking now; each is drawn in front of the last.
    static inline int m_BurstCount = 0;

    void PlayEffect();
    void StopEffect();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    bool CheckCombine(ItemType combinetype) const override;
    void Update() override;

private:
    void Combine(ItemType partner, Action Complete) override;
};

/// When it bursts, a copy of it flies to a cell that helps the goals.
class ButterFlyItem : public Item {
public:
    /// Frames by colour.
    std::array<SpriteList, 6> List_IdleFrameInfo, List_FlyFrameInfo;
    /// What a flying butterfly carries, from `Line_X` to `Bomb`.
    SpriteList List_MaskSprite;
    SpriteRenderer* LineSprite = nullptr;  ///< Optional; shows what it carries.
    float IdleAnimTime = 1;
    int IdleAnimSpeed = 10, FlyAnimSpeed = 50;  ///< Frames a second.
    UI2DSpriteAnimationWithMask* SpriteAnim = nullptr;
    ParticleSystem* Light = nullptr;   ///< Optional.
    ParticleSystem* Effect = nullptr;  ///< Optional; the trail of a flight.
    /// Degrees to add to the heading so that the picture faces it.
    float ImageAngle = 0;
    bool ImageRotate = true;
    bool IsIdle = false;

    /// Flaps for a moment every few seconds.
    Routine Animation_Idle();
    void Animation_Stop();
    void Animation_Fly();
    void SetLineSprite(ItemType type);

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void SetSprite(int index) override;
    void SetColor(ColorType color) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// What a left-over move becomes in bonus time. Each scores more than the one before.
class BonusItem : public Item {
public:
    /// The picture spins once as it is placed.
    bool m_SpriteRotate = false;

    int GetDestoryScore(bool combo) override;
    void Init(Board* board, ItemType type, ColorType color) override;
};

/// Bursts its diagonal neighbours.
class BonusCrossItem : public BonusItem {
public:
    void Brust(Action Complete) override;
};

/// Bursts its side neighbours.
class BonusBombItem : public BonusItem {
public:
    void Brust(Action Complete) override;
};

}  // namespace marzipan
