/*
 * Runs a piece that is fed, selected and sent to another cell. Eating raises `m_EatCnt`, which
 * drives the gauge; once full, the piece changes its picture and shows a tap hint. A tap on a full
 * one stores it in `m_BrustJellyMon`, and `JellyMonDrop` then makes that piece jump to the chosen
 * cell. Landing starts an ability, whose end removes the old piece and makes a new one at the
 * target. The selection and `JellyMon_Fly` are shared by all these pieces, so one selection or
 * flight counts for the whole board.
 */
#include <algorithm>

#include "abilities/ability_manager.h"
#include "board/items/creature_items.h"
#include "board/items/idle_animation.h"
#include "board/thrown_piece.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

// Frames a second.
constexpr int kEatRate = 16;
constexpr int kFlyRate = 24;

constexpr ThrowArc kJump{.seconds = 1};

}  // namespace

void JellyMon::Awake() {
    Item::Awake();
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void JellyMon::Init(Board* board, ItemType type, ColorType color) {
    m_EatCnt = 0;
    Animation_Stop();
    Item::Init(board, type, color);
    m_BrustJellyMon = nullptr;
    ShowTapHint(false);
    ShowGauge();
}

void JellyMon::Copy(Item* item) {
    Copy(static_cast<JellyMon*>(item)->m_EatCnt);
}

void JellyMon::Copy(int eatcnt) {
    m_EatCnt = eatcnt;
    ShowGauge();
    FullCheck();
}

// Eating.

void JellyMon::EatCount() {
    ++m_EatCnt;
    ShowGauge();
}

void JellyMon::Update() {
    // `animplay` marks a clip whose end has not been handled yet. The full look waits for that
    // end, since `SetSprite` replaces the frames of the same animation.
    if (!animplay || SpriteAnim->IsPlaying()) return;
    animplay = false;
    FullCheck();
}

void JellyMon::FullCheck() {
    if (m_IsFull()) SetFullSprite();
}

void JellyMon::SetFullSprite() {
    SetColor(m_Color);
    ShowTapHint(true);
}

void JellyMon::SetSprite(int index) {
    // Full pictures lie `MaxColor` places after the ordinary ones: were it 6, index 2 would become
    // 8. The frame lists have no such second half and keep the plain index.
    Item::SetSprite(m_IsFull() ? index + MatchDefine::MaxColor : index);
    SpriteAnim->frames = List_FrameInfo[index];
}

void JellyMon::ShowTapHint(bool show) {
    TouchEffect->Object().SetActive(show);
    TutorialEffect->SetActive(show);
}

void JellyMon::ShowGauge() {
    // The list needs `MaxEatCnt` + 1 pictures, as both 0 and the maximum are shown. Eating beyond
    // the maximum keeps the last one.
    m_gauge->sprite = m_gaugeSprites[std::clamp(m_EatCnt, 0, MaxEatCnt)];
}

void JellyMon::Animation_play() {
    if (m_Color == ColorType::None) return;
    animplay = true;
    PlayFrames(*SpriteAnim, List_FrameInfo[ColorIndex(m_Color)], kEatRate, Repeat::Once);
    SoundManager::Instance->PlayEffect("jellymon_eat");
}

void JellyMon::Animation_Fly() {
    if (m_Color == ColorType::None) return;
    animplay = true;
    PlayFrames(*SpriteAnim, List_FlyFrameInfo[ColorIndex(m_Color)], kFlyRate, Repeat::Forever);
}

void JellyMon::Animation_Stop() {
    // With the flag cleared, `Update` does not take the pause for the end of a meal.
    animplay = false;
    SpriteAnim->Pause();
}

// Selecting and jumping.

void JellyMon::OnPointerUp(const PointerEvent& event) {
    // Not the end of a press that spent a booster, or that came while touches were off.
    const bool tapped =
        AcceptsTouches() && !SwitchingTouch && (SwitchStart || m_MatchMgr->m_TouchState == TouchState::JellyMonDrop);
    // `tapped` is settled before this call, so whatever the base handler does to the touch state
    // cannot change it.
    Item::OnPointerUp(event);
    if (tapped && m_IsFull() && !JellyMon_Fly) ToggleSelection();
}

// Any selection counts, not just this piece's own: while another one is selected, a tap here
// cancels that selection and does not move it.
void JellyMon::ToggleSelection() {
    const bool select = !m_BrustJellyMon;
    if (select) {
        TutorialManager* tutorial = TutorialManager::Instance;
        if (tutorial && tutorial->isTutorial) tutorial->Tutorial_End();
        m_MatchMgr->HintInit();
    }
    m_UIMgr->JellyMon_Select(select);
    m_MatchMgr->m_TouchState = select ? TouchState::JellyMonDrop : TouchState::Switching;
    m_BrustJellyMon = select ? this : nullptr;
}

void JellyMon::JellyMonDrop(Board* bd) {
    if (SwitchingTouch || JellyMon_Fly || !m_BrustJellyMon || bd->Holds(ItemType::JellyMon)) return;
    m_BrustJellyMon->JumpTo(bd);
}

void JellyMon::JumpTo(Board* target) {
    JellyMon_Fly = true;
    m_MatchMgr->HintInit();
    ShowTapHint(false);
    m_gauge->sprite = nullptr;
    SoundManager::Instance->PlayEffect("jellymon_jump");
    m_UIMgr->JellyMon_Select(false);

    SceneObject& body = Object();
    // A tween still running on the body would pull against the throw.
    Tweens::Kill(body);
    body.SetPosition(body.Position() + kAboveTheField);
    // Only a target further right keeps the picture unturned: from column 3, column 5 gives 0
    // degrees, while columns 3 and 1 give 180.
    Picture().SetLocalEuler({0, target->X > m_Board->X ? 0 : 180, 0});
    Animation_Fly();

    // Owned by the abilities, so that only the end of the stage can keep it from landing.
    ThrowPiece(m_AbilityMgr->Object(), body, target->GetBoardPos(), kJump)
        .OnComplete([monster = PieceRef(this), target] {
            // Both are put back even if the piece has left play, because a flight flag left set
            // would make `JellyMonDrop` refuse every later jump.
            JellyMon_Fly = false;
            MatchManager::Instance->m_TouchState = TouchState::Switching;
            if (monster) static_cast<JellyMon*>(monster.Get())->LandOn(target);
        });
}

void JellyMon::LandOn(Board* target) {
    // `m_Board` is still the cell the jump began from, so its jam is what spreads to the target.
    SpreadJam(*target, m_Board->IsJamBoard);
    const ColorType color = GetRandomColor();
    m_EatCnt = 0;
    SetColor(color);

    // The piece belongs to its old cell until the ability ends. Then that cell destroys it, and
    // the target gets a new piece in the colour chosen above.
    m_AbilityMgr->Ability_JellyMon(target, /*range=*/1, [monster = PieceRef(this), target, color] {
        if (monster) monster->m_Board->ItemDestroy();
        m_BrustJellyMon = nullptr;
        target->GenItem(ItemType::JellyMon, color);
    });
}

}  // namespace marzipan
