/*
 * Picks a jam cell's picture from the sides on which more jam lies, and turns it to fit. SetSprite
 * packs those sides into a bit mask, LookFor translates the mask into a picture and a turn, and
 * JoinNeighbors has the surrounding jam choose again.
 */
#include "board/panels/jam_panel.h"

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "core/sound_manager.h"
#include "engine/mission_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kFadeInSeconds = 0.5f;

/// Both clockwise; each corner lies just before the side of the same index.
constexpr std::array kSides = {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::BOTTOM, SQR_DIR::LEFT};
constexpr std::array kCorners = {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMRIGHT, SQR_DIR::BOTTOMLEFT};

/// A bit for each of `kSides`.
enum Joins : unsigned { kTop = 1, kRight = 2, kBottom = 4, kLeft = 8, kAll = 15 };
/// The sides that each picture joins when it is not turned.
constexpr std::array<unsigned, 6> kPictureJoins = {
    0, kBottom, kRight | kBottom, kTop | kBottom, kTop | kRight | kBottom, kAll};

struct Look {
    int picture;
    int quarterTurns;  ///< Clockwise.
};

// Tries the pictures unturned, then one quarter turn further per round; a bit pushed past kLeft
// comes back in at kTop. For top and left, joins is 9: 6 << 2 is 24, 24 | 1 is 25, and 25 & 15 is
// 9, so the answer is picture 2 with two turns. The pictures and their turns yield every mask from
// 0 to 15, which is what ends the loop; a higher bit would find no match.
Look LookFor(unsigned joins) {
    for (int turns = 0;; ++turns) {
        for (int picture = 0; picture < std::ssize(kPictureJoins); ++picture) {
            const unsigned turned = kPictureJoins[picture] << turns;
            if (((turned | turned >> kSides.size()) & kAll) == joins) return {picture, turns};
        }
    }
}

}  // namespace

void JamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Panel::Init restores the main picture alone, so corners left half faded by Create are made
    // opaque here.
    for (SpriteRenderer* corner : List_SpriteEdge) corner->color = kWhite;
    SetSprite();
}

void JamPanel::SetSprite() {
    const auto hasJam = [this](SQR_DIR dir) { return m_Board->Neighbor(dir) && m_Board->Neighbor(dir)->IsJamBoard; };

    unsigned joins = 0;
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        if (hasJam(kSides[i])) joins |= 1u << i;
        // For i = 0 this is (0 + 4 - 1) % 4 = 3, the left side, so the top left corner shows when
        // left and top have jam but the diagonal cell has none.
        const SQR_DIR sideBefore = kSides[(i + kSides.size() - 1) % kSides.size()];
        List_SpriteEdge[i]->SetEnabled(hasJam(sideBefore) && hasJam(kSides[i]) && !hasJam(kCorners[i]));
    }
    const Look look = LookFor(joins);
    m_SpriteRender->sprite = List_Sprite[look.picture];
    m_SpriteRender->Object().SetLocalAngle(-90.f * look.quarterTurns);
}

void JamPanel::JoinNeighbors() {
    for (const Board* cell : m_Board->GetBoardAround(1, true)) {
        if (auto* jam = cell->GetPanel<JamPanel>()) jam->SetSprite();
    }
}

void JamPanel::Create() {
    for (SpriteRenderer* part : Object().GetAllInChildren<SpriteRenderer>()) {
        part->color.a = 0;
        Tweens::Fade(*part, 1, kFadeInSeconds);
    }
    EffectManager::Instance->JamEffect(m_Board->GetBoardPos());
    SoundManager::Instance->PlayEffect("icecream_grows");
    MissionApply();
}

void JamPanel::MissionApply() {
    MissionManager::Instance->MissionApply(Object(), MissionType::Jam, MissionKind::Jam);
}

}  // namespace marzipan
