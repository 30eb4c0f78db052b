#pragma once

#include <vector>

#include "ui/windows/stage_window.h"

namespace marzipan {

class UILabel;
enum class GameContinueType;

/// Offers to go on with a stage that has failed: free in the early stages, later for an advertisement and then for
/// gold.
class GameContinueWindow : public StageWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_infoTxt = nullptr;
    UILabel* m_Endgame = nullptr;
    UILabel* m_keepPlay = nullptr;
    /// The player's gold. Its parent is the whole counter.
    UILabel* m_nowgold = nullptr;
    /// One picture for each `GameContinueType`.
    std::vector<SceneObject*> m_continueList;
    /// The price box with its label, and the mark that stands in for it when an advertisement pays.
    SceneObject* m_continuGold = nullptr;
    UILabel* m_continueGoldLabel = nullptr;
    SceneObject* m_freeContinue = nullptr;

    /// `failCnt` counts the continues of this play, from 1.
    void SetUI(GameContinueType continueType, int failCnt);
    void nowGoldSetting();
    void Click_Continue();
    void Click_EndGame();

    void OnInit() override {}
    void BackButtonClick() override { Click_EndGame(); }

private:
    enum class Cost { Free, Advertisement, Gold };

    Cost CurrentCost() const;
    void PayGold();
    void Continue();

    GameContinueType m_continueType{};
    int m_failCnt = 0;
    int m_continueGold = 0;
};

}  // namespace marzipan
