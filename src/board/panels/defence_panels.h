#pragma once

#include <string_view>

#include "board/panels/panel.h"

namespace marzipan {

class EffectManager;

/// A layer that loses one point of defence with every hit, and takes as many as `LayerHits` allows. The kinds differ in
/// their `Traits`.
class DefencePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, HitComplete complete) override;
    void MissionApply() override;

protected:
    struct Traits {
        void (EffectManager::*effect)(Vector3 position, int hitsLeft);
        std::string_view sound;
        MissionType goalType = MissionType::OrderN;
        MissionKind goalKind = MissionKind::None;  ///< Without one, hits count for nothing.
        bool safeInBottle = false;
        bool shakes = false;
    };

    explicit DefencePanel(const Traits& traits) : m_traits(traits) {}
    /// After the defence has been lowered and before the cell hears of it.
    virtual void OnHit() {}

private:
    const Traits m_traits;
};

class BreadPanel : public DefencePanel {
public:
    BreadPanel();
};

class IceCagePanel : public DefencePanel {
public:
    IceCagePanel();
};

class LollyCagePanel : public DefencePanel {
public:
    LollyCagePanel();
};

class WaferPanel : public DefencePanel {
public:
    WaferPanel();
};

/// A block that spreads unless one of its kind was hit.
class IceCreamPanel : public DefencePanel {
public:
    static inline int m_Count = 0;  ///< On the board.
    /// A block took a hit since the ice-cream step last looked.
    static inline bool m_IceCreamBrust = false;

    IceCreamPanel();
    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }

private:
    void OnHit() override { m_IceCreamBrust = true; }
};

/// A block that leaves a piece, drawn from the tree table.
class S_TreePanel : public DefencePanel {
public:
    S_TreePanel();

private:
    void OnHit() override;
};

/// A block that breaks at a direct hit, or when a piece of its own colour bursts next to it.
class CrackerPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, HitComplete complete) override;
    void MissionApply() override;
};

}  // namespace marzipan
