#pragma once

#include <string>

#include "core/base_window.h"

namespace marzipan {

/// A gift box with up to two rewards, which an advertisement doubles.
class AdRewardWindow : public BackBaseWindow {
public:
    enum class ItemType { None = -1, Item1, Item2, Item3, Gold = 4 };

    /// The slot types are numbers of `ItemType`. The window grants the rewards itself and then calls `recvCall`.
    void SetItem(const std::string& titleText, const std::string& infoText, int slotType1, int slotType2, int count1,
                 int count2, std::function<void(int, int, int)> recvCall);

    void OnInit() override;
    void BackButtonClick() override;
};

}  // namespace marzipan
