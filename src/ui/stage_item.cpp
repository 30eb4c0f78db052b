/*
 * Fills the stage buttons row by row and pops in the stars of a cleared stage. Each button copies
 * the data it is given and derives its look from the list's CompleteStage; the star routine and a
 * tap later read that copy. While the stars pop in, the routine holds the global touch flag, which
 * StopStarDisplay gives back.
 */
#include "ui/stage_item.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/scene/input.h"
#include "platform/widgets/widgets.h"
#include "ui/stage_item_manager.h"

namespace marzipan {
namespace {

constexpr Color kLockedLabel{0.5f, 0.5f, 0.5f, 1};
constexpr float kStarSeconds = 0.3f;
constexpr float kStarEntranceScale = 2.6f;

SceneObject& StarIn(SceneObject& socket) {
    // A star without a socket stands for itself. ShowStar therefore switches the socket on first;
    // the other way round, an unearned star of this kind would stay visible.
    return socket.Children().empty() ? socket : *socket.Children().front();
}

void ShowStar(SceneObject& socket, bool earned) {
    socket.SetActive(true);
    StarIn(socket).SetActive(earned);
    StarIn(socket).SetLocalScale(1);
}

}  // namespace

void StageItem::Init(const StageData* data) {
    // A reused button may still be popping in the stars of its former stage.
    StopStarDisplay();
    if (!data) return Object().SetActive(false);

    const StageItemManager& list = *StageItemManager::Instance;
    stageData = *data;
    const int number = stageData.stageNum;
    // With CompleteStage 7, stages 1 to 7 are open, 8 is next and 9 is locked.
    const bool isOpen = stageData.isOpen = list.CompleteStage >= number;
    const bool isNext = number == list.CompleteStage + 1;
    stageData.startCount = isOpen && data->stageSaveData ? data->stageSaveData->m_bestStartCnt : 0;

    // Stage 4 gives row 0 and stage 5 row 1. Neither list may be empty, as the row is taken modulo
    // its size.
    const auto row = static_cast<std::size_t>((number - 1) / StageItemLine::ItemCount);
    m_BackSprite->SetSpriteName(m_backAtlasName[row % m_backAtlasName.size()]);
    m_StageNum->SetText(std::to_string(number));
    m_StageNum->Style().color = isOpen ? m_labelColors[row % m_labelColors.size()] : kLockedLabel;
    // The next stage takes a touch, so it must not look locked, even without its marker.
    m_Cover->Get<UISprite>()->SetSpriteName(isNext ? "stage_orange" : "stage_grey");
    m_Cover->SetActive(!isOpen);
    m_Back->SetActive(isOpen);
    m_StarObj->SetActive(isOpen);
    if (m_Select) m_Select->SetActive(isNext && !list.IsNewStageClear);
    for (int i = 0; SceneObject * star : m_Stars) ShowStar(*star, i++ < stageData.startCount);

    Object().name = fmt::format("Stage{}", number);
    Object().Get<Collider>()->SetEnabled(isOpen || isNext);
    Object().SetActive(true);
}

void StageItem::StarDisplay() {
    StopStarDisplay();
    StartRoutine(IStarDisplay());
}

Routine StageItem::IStarDisplay() {
    // StopStarDisplay also runs on buttons that play nothing; this mark keeps them from lifting a
    // lock they did not take.
    m_locksInput = true;
    GameManager::Instance->IsTouch = false;
    for (SceneObject* star : m_Stars) StarIn(*star).SetActive(false);
    for (int i = 0; SceneObject * star : m_Stars) {
        co_await NextFrame();
        if (i++ < stageData.startCount) {
            ShowStar(*star, true);
            // Must follow ShowStar, which sets the scale to 1.
            StarIn(*star).SetLocalScale(kStarEntranceScale);
            Tweens::Scale(StarIn(*star), 1.f, kStarSeconds).SetEase(Ease::OutBack);
        }
        SoundManager::Instance->PlayEffect("star_c");
        co_await Seconds(kStarSeconds);
    }
    StopStarDisplay();
}

// Also when the button scrolls away or the map is left, or the lock would stay for good.
void StageItem::StopStarDisplay() {
    StopAllRoutines();
    if (std::exchange(m_locksInput, false)) GameManager::Instance->IsTouch = true;
}

void StageItem::OnStageStartButtonClick() {
    SoundManager::Instance->PlayEffect("play_click");
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance->GameStart(stageData.stageNum);
}

void StageItemLine::Init(std::span<const StageData> datas) {
    for (std::size_t slot = 0; slot < Items.size(); ++slot) {
        Items[slot]->Init(slot < datas.size() ? &datas[slot] : nullptr);
    }
    Object().SetActive(datas.size() >= Items.size());
}

StageItem* StageItemLine::FindStageToStageIndex(int index) const {
    // Init with null leaves the old stageData in place, so a hidden row could match a stage it no
    // longer shows.
    if (!Object().ActiveSelf()) return nullptr;
    for (StageItem* item : Items) {
        if (item->stageData.stageNum == index) return item;
    }
    return nullptr;
}

}  // namespace marzipan
