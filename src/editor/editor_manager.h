#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/data/stage.h"
#include "core/singleton.h"
#include "editor/comp.h"

namespace marzipan {

class EBoard;
class ScrollingText;
class Template;
class UIToggle;

/// The kinds of piece that have spawn lines; NUM is their number.
MZ_NAMED_ENUM(TOGGLE_TYPE, DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, NUM);

/// Runs the stage editor: owns the edited stage and the grid that shows it, reads and writes its file, and starts a
/// trial of it.
class EditorManager : public Component, public SceneInstance<EditorManager> {
public:
    /// The switches of one kind's spawn lines, and the one that sets them all.
    struct ToggleRow {
        std::array<UIToggle*, Stage::kSide> lines{};
        UIToggle* all = nullptr;
    };

    EditorManager() : SceneInstance(this) {}

    // From the scene.

    int m_Set = 0, m_Stage = 1;
    const Template* EBoard_Prefab = nullptr;
    SceneObject* EditorField = nullptr;
    float CellWidth = 80, CellHight = 80;
    /// By `TOGGLE_TYPE`.
    std::array<ToggleRow, static_cast<std::size_t>(TOGGLE_TYPE::NUM)> List_Toggle;
    /// On: the rows edit the columns' spawn lines. Off: the rows'.
    UIToggle* ToggleSwitch = nullptr;
    UILabel* ToggleSwitchText = nullptr;
    /// How many there are of each kind: the label of `m_textInfoList`.
    UILabel* TextInfo = nullptr;
    /// Scrolls the counts, which a board of many kinds makes longer than their panel.
    ScrollingText* m_textInfoList = nullptr;
    /// What has just happened, or gone wrong.
    UILabel* m_status = nullptr;
    UILabel* m_selectionName = nullptr;

    Stage CSD;
    std::vector<EBoard*> m_ListEBoard;
    /// The left Control key is held.
    bool isControl = false;

    Comp* SelectComp() const { return m_SelectComp; }
    /// The fall arrows show only while one of them is selected.
    void SetSelectComp(Comp* comp);
    /// Null for an index that is no cell.
    EBoard* GetEBoard(int index) const;

    void CreateCells();

    /// A stage without a file begins as a new one. So does one with a damaged file, which is then never written.
    void LoadStage();
    /// Returns whether the file was written.
    bool SaveStage();
    /// Replaces the stage, and its file, with a full board of random pieces.
    void NewStage();
    /// Saves, and plays the stage if the game can run it.
    void PlayGame();
    void Destory_Scene();

    /// Copy the spawn lines that are on show from the switches to the stage, and back.
    void ToggleBoxSave();
    void ToggleBoxLoad();
    void clickAllCheckToggle(int idxType);

    void TextInfoUpdate();

    /// An entry for something stored in `cell` that the palette lacks, so that saving keeps it.
    template <class T, class... Args>
    T& StandIn(int cell, Args... args) {
        T& comp = AddStandInObject().Add<T>(args...);
        comp.Init();
        NoteOddity(cell, "kept " + comp.Describe() + ", which the palette lacks");
        return comp;
    }
    /// Tells the author of something in the file, at the end of loading.
    void NoteOddity(int cell, const std::string& what);

    void Start() override;
    void Update() override;
    void OnDestroy() override { Destory_Scene(); }

private:
    /// Counts by kind, in the order of first appearance.
    template <class Kind>
    using Tally = std::vector<std::pair<Kind, int>>;

    void TextInfoInit();
    void SetTextInfo(ItemType type, int Plus);
    void SetTextInfo(PanelType type, int Plus);
    void DrawTextInfo();

    SceneObject& AddStandInObject();
    void ShowStage();
    std::string FilePath() const;
    /// What is not drawn here is set in the file, perhaps while the editor is open. False if the file is damaged.
    bool AdoptFileSettings();
    bool Write(const Stage& stage);
    void Tell(const std::string& message);
    void Warn(const std::string& message);

    Comp* m_SelectComp = nullptr;
    bool ToggleOn = true;
    Tally<ItemType> Dic_TextInfo_Item;
    Tally<PanelType> Dic_TextInfo_Panel;
    std::vector<std::string> m_oddities;
    /// Why the file could not be loaded; empty if it could.
    std::string m_damage;
};

}  // namespace marzipan
