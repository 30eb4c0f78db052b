#pragma once

#include <string_view>

#include "core/data/stage.h"
#include "platform/scene/component.h"
#include "platform/text/text_block.h"

namespace marzipan {

class ParticleSystem;
class UILabel;
class UISprite;

/// One goal on the stage's display: its icon, and the count left or a tick.
class GoalItem : public Component {
public:
    /// How the icon and the count share the slot.
    struct Arrangement {
        Vector2 icon{0}, count{0};
        float scale = 1;
        Align align = Align::Center;
    };

    Arrangement m_oneRow, m_twoRows;  // for up to two goals, and for more
    /// Where the slot lies when all four are in use.
    Vector3 m_LocalPos{0};
    UISprite* m_Sprite = nullptr;
    UILabel* m_Label = nullptr;
    UISprite* m_Check = nullptr;
    ParticleSystem* m_HitEffect = nullptr;  // optional
    MissionInfo m_Info;

    /// Empty for a kind that is no goal.
    static std::string_view GetMissionSpriteName(MissionKind kind);

    /// Shows goal `index` of `totalcnt`, which also decides its place.
    void SetInfo(const MissionInfo& info, int index, int totalcnt);
    void SetSprite(MissionKind kind);
    /// With `per` the number is a percentage; `eff` plays the hit effect.
    void SetLabel(int num, bool per, bool eff);

private:
    Vector3 Place(int index, int totalcnt) const;
};

}  // namespace marzipan
