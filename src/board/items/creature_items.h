#pragma once

#include <array>

#include "board/items/item.h"

namespace marzipan {

class ParticleSystem;
class SpriteAnimation;

/// The goal piece that climbs against the fall, and counts when it bursts.
class JellyBearItem : public CountedItem<JellyBearItem> {
public:
    /// Its wave, by colour.
    std::array<SpriteList, 6> List_FrameInfo;
    SpriteAnimation* SpriteAnim = nullptr;
    ParticleSystem* AnimEffect = nullptr;  ///< Optional; plays with each wave.
    bool IsIdle = false;

    void PlayIdle();

    void Brust(Action Complete) override;
    void MissionApply() override;
    void SetSprite(int index) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IdleLoop();
};

/// Eats the pieces that it is matched with. Once it is full, the player taps it and then a cell; it jumps there,
/// bursts all around, and starts again hungry.
class JellyMon : public Item {
public:
    static constexpr int MaxEatCnt = 11;

    /// Eating and flying, by colour. `List_KindSprite` holds the six colours hungry, then the six full.
    std::array<SpriteList, 6> List_FrameInfo, List_FlyFrameInfo;
    SpriteAnimation* SpriteAnim = nullptr;
    /// These two show while it is full.
    ParticleSystem* TouchEffect = nullptr;
    SceneObject* TutorialEffect = nullptr;
    /// Shows how much it has eaten, with a picture for each count up to `MaxEatCnt`.
    SpriteRenderer* m_gauge = nullptr;
    SpriteList m_gaugeSprites;

    int m_EatCnt = 0;
    /// One of its animations is running.
    bool animplay = true;

    /// The monster that waits to be told where to jump.
    static inline JellyMon* m_BrustJellyMon = nullptr;
    static inline bool JellyMon_Fly = false;
    /// Sends the selected monster to that cell.
    static void JellyMonDrop(Board* bd);

    bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
    void EatCount();
    void FullCheck();
    void SetFullSprite();
    /// Eats.
    void Animation_play();
    void Animation_Stop();
    void Animation_Fly();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void Copy(int eatcnt);
    void Brust(Action Complete) override { Complete(); }
    void SetSprite(int index) override;

    void Awake() override;
    void Update() override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ToggleSelection();
    void JumpTo(Board* target);
    void LandOn(Board* target);
    void ShowTapHint(bool show);
    void ShowGauge();
};

/// Combines with whatever it is swapped with, and turns three plain pieces into bombs.
class GhostItem : public Item {
public:
    SpriteList Idle_AnimList, Brust_AnimList;
    SpriteAnimation* SpriteAnim = nullptr;
    bool IsIdle = false;

    void PlayIdle();
    void PlayBrust();
    void Stop();

    void Brust(Action Complete) override;
    bool CheckCombine(ItemType /*combinetype*/) const override { return true; }
    void CombineBrust(ItemType combinetype, Action Complete) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IdleLoop();
};

}  // namespace marzipan
