#pragma once

#include <functional>
#include <string>

#include "board/match_define.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace marzipan {

class Board;
class SpriteRenderer;

/// How far behind its cell a kind of layer lies. Pieces stand at 0, so the negative kinds cover them.
constexpr float LayerDepth(PanelType type) {
    const int code = static_cast<int>(type);
    return code / 100.f - (code > 0 ? 0 : 0.5f);
}

/// One layer of a cell: a floor, a block, a cage or a marker. Layers are pooled, and `Init` binds one to its cell.
///
/// The cell combines the rule flags of its whole stack. It hits one layer at a time, and the turn waits until that
/// layer has answered. A layer that takes a hit and has no `Defence` left is removed by the cell.
class Panel : public Component {
public:
    /// The answer to a hit: whether it had an effect, and on which layer.
    using HitComplete = std::function<void(bool taken, Panel* panel)>;

    // From the template.

    SpriteList List_Sprite;
    int DestoryScore = 0;  ///< For every hit that it takes.

    bool ItemExist = true;        ///< A piece may stand in the cell,
    bool ItemDrop = true;         ///< fall out of it,
    bool ItemMatch = true;        ///< match,
    bool ItemSwitch = true;       ///< be swapped
    bool ItemBrust = true;        ///< and burst.
    bool PanelBrust = true;       ///< The layer can be hit,
    bool PanelDestroy = true;     ///< destroyed,
    bool ArountBrust = true;      ///< and hit by a burst next to it.
    bool TogetherMission = true;  ///< Though it stays for good, its cell counts for goals that cover the field.

    SpriteRenderer* m_SpriteRender = nullptr;

    // From the stage.

    Board* m_Board = nullptr;
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = 1;  ///< Hits left; the colour of a cracker or ring, the shape of a stele.
    int Value = 0;    ///< The anchor cell of a stele, the pair number of a warp.

    void Awake() override;
    virtual void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo);
    /// Takes a hit; `arroundRoot` is the bursting neighbour of a side hit. A kind that a cell can hit answers once,
    /// which the contracts build checks.
    virtual void Brust(Board* /*arroundRoot*/, HitComplete /*complete*/) {}
    /// The entrance of a layer that is made during play.
    virtual void Create() {}
    /// Reports one count to the goals.
    virtual void MissionApply() {}
    /// Shows the picture for that many hits left, if there is one.
    virtual void SetSprite(int def);
    /// Takes one hit off `Defence` and shows what is left. A stage may give any defence, even the lowest int.
    void LoseDefence();
    /// A spawner's reaction to having spawned.
    virtual void AddAction() {}
    /// Pops the picture.
    virtual void PlaySpriteAni();
    virtual void PlayEffect() {}

    void SetVisible(bool visible);
    void Shake(float power);

    /// Aims an armed booster at the cell.
    void OnPointerDown(const PointerEvent&) override;

protected:
    /// Shows and returns the colour that `Defence` names, with `Rnd` drawn from the stage's.
    ColorType ShowColor();
    /// A bottle in the cell keeps hits off the blocks inside it.
    bool IsInBottle() const;
    /// Puts the picture where it rests, which is where a shake or a pop brings it back to.
    void PlaceSprite(Vector3 localPosition);

private:
    Routine Co_Shake(float power, int count);

    const Sprite* m_templateSprite = nullptr;
    Vector3 m_spriteRest{0};
};

/// A layer on which no hit has any effect.
class InertPanel : public Panel {
public:
    void Brust(Board*, HitComplete complete) override { complete(false, this); }
};

}  // namespace marzipan
