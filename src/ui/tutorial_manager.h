#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/tween/tween.h"
#include "ui/tutorial_info.h"

namespace marzipan {

class Item;
class Template;
class UILabel;
class UISprite;

/// Guides the player, page by page, through the stages that bring something new. A page darkens all but its
/// cut-outs, and while it asks for a swap no other is taken.
class TutorialManager : public Component, public SceneInstance<TutorialManager> {
public:
    /// The side of a cell in layout units.
    static constexpr float kCellSide = 69.5f;

    TutorialManager() : SceneInstance(this) {}

    // Set by the scene.

    std::vector<TutorialInfo> List_TutoInfo;
    /// Entry i is the stage that unlocks booster i.
    std::vector<int> TutorialItemUnlockStage;
    SceneObject* Root = nullptr;
    const Template* PF_Mask = nullptr;
    UISprite* Finger = nullptr;
    /// Points right when it is not turned.
    SceneObject* Arrow = nullptr;
    SceneObject* TalkBox = nullptr;
    /// Holds the text and the buttons, and makes room for the character.
    SceneObject* TextBox = nullptr;
    /// How far the text box stands aside from the middle of the talk box, away from the character.
    float TextBoxShift = 0;
    UILabel* TalkLabel = nullptr;
    SceneObject* Btn_Next = nullptr;
    SceneObject* Btn_Skip = nullptr;
    SceneObject* Char_Left = nullptr;
    SceneObject* Char_Right = nullptr;

    bool isTutorial = false;
    /// The page on show, or the last one while the next is awaited.
    const TutorialInfo* CurrentInfo = nullptr;

    void Start() override;

    /// Unlocks the stage's booster, if it has one, and returns whether it has a page in that range.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    /// Closes the present page; the next follows when the board rests.
    void Tutorial_End();
    /// Clears the page away and, without `pageinit`, ends the tutorial.
    void Tutorial_Init(bool pageinit);
    /// A page is on show and waits for the player.
    bool AwaitsPlayer() const { return isDirty && !IsRunning(m_pageEnd); }
    const TutorialInfo* GetTutorialInfo(int stage, int page) const;

    void OnClick_Next();
    void OnClick_Skip();
    /// Puts a button of the talk box in the middle for -1, on the right for 0, and else on the left.
    static void SetBtnPostion(SceneObject& obj, int index);

    /// Whether the present page allows this swap.
    bool TrySwitchingApply(Item* A, Item* B);
    /// Tells the page of a swap that counted.
    void SwitchingApply(Item* A, Item* B);

    /// Unlocks the stage's booster: `data` in the saved progress, `effect` on the display.
    void ApplyItemCover(int stage, bool data, bool effect);
    void SetitemCoverEffect(int stage) { ApplyItemCover(stage, false, true); }
    void SetItemCoverData(int stage) { ApplyItemCover(stage, true, true); }

private:
    using Pages = std::vector<const TutorialInfo*>;
    using Points = std::vector<Vector2>;

    Routine Co_Tutorial_End();
    bool IsTouchCell(const Item& piece) const;

    // Showing a page: tutorial_page.cpp.
    void Tutorial_Set(const Pages& list_lnfo);
    void ShowTalkBox(const TutorialInfo& page);
    struct TalkBoxPlace {
        float y, scale;
    };
    /// Where the talk box rests, and how large it is.
    TalkBoxPlace FindTalkBoxPlace(const TutorialInfo& page) const;
    void PlaceTalkBox(const TutorialInfo& page, float x);
    Rect TalkBoxExtent() const;
    Rect SafeRoom() const;
    Points ShowMarks(const TutorialInfo& page);
    void ShowCells(const TutorialInfo& page, Points& touchPoints);
    void ShowTargets(const TutorialInfo& page, Points& touchPoints);
    void CutOut(const Rect& rect, bool takesTouches, std::string_view outline = {}, float radius = 0);
    void ShowArrow(const Rect& target, bool below);
    void ShowFinger(const Points& touchPoints);
    void ShowButtons(bool isLastPage, bool asksForTouch);
    Routine RefitPage();
    void ClearMarks();
    void ClearPage();

    Pages List_CurrentInfo;
    /// Of the next page to show.
    std::size_t CurrentInfoIndex = 0;
    std::vector<SceneObject*> List_Mask;
    /// What the talk box must leave in view, in the root's space: the cut-outs with their rims, and all that the arrow
    /// and the finger sweep over.
    std::vector<Rect> m_marked;
    /// The page's swap cells that have not been used yet.
    int TouchedCount = 0;
    /// A page's objects are on show.
    bool isDirty = false;
    Tween Finger_Seq;
    RoutineId m_pageEnd = RoutineId::None;
};

}  // namespace marzipan
