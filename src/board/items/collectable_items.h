#pragma once

#include "board/items/item.h"

namespace marzipan {

class ParticleSystem;

/// A colourless obstacle that also stops line blasts.
class SpiralItem : public CountedItem<SpiralItem> {
public:
    void Brust(Action Complete) override;
    void MissionApply() override;
};

/// A colourless obstacle.
class DonutItem : public CountedItem<DonutItem> {
public:
    void Brust(Action Complete) override;
    void MissionApply() override;
};

/// Its burst takes one lock off every bottle cage.
class KeyItem : public CountedItem<KeyItem> {
public:
    void Brust(Action Complete) override;
};

/// A dish that has to be brought to an exit.
class FoodItem : public CountedItem<FoodItem> {
public:
    /// Optional; shown until the dish is collected.
    SceneObject* m_Effect = nullptr;

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override { Complete(); }
    void Take(Action Complete) override;
    void MissionApply() override;
};

/// A coloured piece that gets another colour after every move.
class ChameleonItem : public CountedItem<ChameleonItem> {
public:
    ParticleSystem* Light = nullptr;  ///< Optional.

    void Brust(Action Complete) override;
    void SetColor(ColorType color) override;
};

}  // namespace marzipan
