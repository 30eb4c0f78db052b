#pragma once

#include <array>
#include <string>

#include "core/base_window.h"

namespace marzipan {

class UILabel;
class UISprite;

/// A gift box with up to two rewards, and a video that doubles them or adds a third.
class AdRewardWindow : public BackBaseWindow {
public:
    /// The boosters have their own indices.
    enum class ItemType { None = -1, Item1, Item2, Item3, Gold = 4 };
    /// Learns how much of each slot was received.
    using Receipt = std::function<void(int, int, int)>;

    struct Slot {
        SceneObject* object = nullptr;
        UISprite* item = nullptr;
        UILabel* itemLabel = nullptr;
        ItemType itemType = ItemType::None;
        int itemCount = 0;
    };

    UISprite* m_boxSprite = nullptr;
    UISprite* m_boxOpenSprite = nullptr;
    UILabel* m_titleLabel = nullptr;
    UILabel* m_infoLabel = nullptr;
    std::array<Slot, 3> m_slots;
    SceneObject* m_openBtn = nullptr;
    SceneObject* m_RecvBtn = nullptr;
    SceneObject* m_adsBtn = nullptr;
    /// What the video button promises.
    UISprite* m_adItemSptite = nullptr;
    UILabel* m_adItemCount = nullptr;

    /// Call it after opening. The window grants the rewards itself, and then calls `recvCall`.
    void SetItem(const std::string& titleText, const std::string& infoText, ItemType slotType1, ItemType slotType2,
                 int count1, int count2, Receipt recvCall);
    /// Offers a third reward for the video, in place of the doubling. Call it after `SetItem`.
    void SetAdItem(ItemType slotType3, int count3);
    static void SetItemSprite(ItemType type, UISprite& sprite);

    void OnClickOpen();
    void OnClickAd();
    void OnClickRecv();

    void Awake() override;
    void OnInit() override;
    void OnDisable() override;
    /// A gift is not left behind by accident.
    void BackButtonClick() override {}

private:
    static void Fill(Slot& slot, ItemType type, int count);
    static void UpdateReward(ItemType type, int addCount);
    static void UpdateItem(int type, int addCount);

    void OpenBox();
    void ViewItem();
    void OnVideoWatched();
    /// Shows the first `count` slots that hold something, and spreads them over the box.
    void ShowSlots(int count);

    Receipt m_recvCall;
    Vector3 m_adItemCountPos{0};
    /// The video of this opening has been watched to its end.
    bool isAdShow = false;
    bool isAditem = false;
    bool m_rattling = false;
};

}  // namespace marzipan
