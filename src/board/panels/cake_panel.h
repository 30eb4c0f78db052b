#pragma once

#include "board/panels/panel.h"

namespace marzipan {

/// A quarter of a 2 x 2 cake, which blows up at its eighth hit and bursts the whole field.
class CakePanel : public Panel {
public:
    /// The defence of a quarter that has taken its share: it stays, and cells hit only layers with some left.
    static constexpr int kSpent = -1;

    /// A cake's blast is under way; meanwhile no cake takes a side hit.
    static inline bool CakePanelAbility = false;

    /// The top left quarter, which keeps the count for the whole cake.
    CakePanel* CakePanel_A = nullptr;
    int CakeBrustCnt = 0;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, HitComplete complete) override;

private:
    void CountHit();
};

}  // namespace marzipan
