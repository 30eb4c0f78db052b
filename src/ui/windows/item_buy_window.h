#pragma once

#include <vector>

#include "ui/windows/stage_window.h"

namespace marzipan {

class UILabel;

/// Sells a pack of one booster for gold, in the middle of a stage.
class ItemBuyWindow : public StageWindow {
public:
    static constexpr int kPackSize = 4;

    UILabel* m_titleTxt = nullptr;
    UILabel* m_buyLabel = nullptr;
    UILabel* m_itemPriceLabel = nullptr;
    /// One picture for each booster.
    std::vector<SceneObject*> itemeffectlist;

    void SetItem(int itemkind);
    /// Without enough gold it leads to the shop.
    void itembuy();

    void OnInit() override {}
    void OnEnable() override;
    void OnDisable() override;
    void BackButtonClick() override { Close(); }

private:
    int m_itemkind = 0;
    int m_itemPrice = 0;
};

}  // namespace marzipan
