#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "platform/scene/component.h"

namespace marzipan {

class UILabel;
class UISprite;

/// The button of one stage on the map. It is reused for other stages as the list scrolls.
class StageItem : public Component {
public:
    StageData stageData;

    /// A star with a child is a socket, and the child is the star in it.
    std::vector<SceneObject*> m_Stars;
    SceneObject* m_StarObj = nullptr;
    /// The three faces: locked, cleared, and (optional) next to play.
    SceneObject* m_Cover = nullptr;
    SceneObject* m_Back = nullptr;
    SceneObject* m_Select = nullptr;
    UISprite* m_BackSprite = nullptr;
    UILabel* m_StageNum = nullptr;
    /// The rows go through both lists in turn.
    std::vector<std::string> m_backAtlasName;
    std::vector<Color> m_labelColors;

    /// Null hides the button.
    void Init(const StageData* data);
    /// Pops the stars in one by one, with input locked meanwhile.
    void StarDisplay();
    void OnStageStartButtonClick();

    void OnDisable() override { StopStarDisplay(); }

private:
    Routine IStarDisplay();
    void StopStarDisplay();

    bool m_locksInput = false;
};

/// One row of the list.
class StageItemLine : public Component {
public:
    static constexpr int ItemCount = 4;

    std::vector<StageItem*> Items;

    /// A row that `datas` does not fill is hidden.
    void Init(std::span<const StageData> datas);
    StageItem* FindStageToStageIndex(int index) const;
};

}  // namespace marzipan
