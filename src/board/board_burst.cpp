/*
 * Carries out the burst of a cell's piece and the hits on the cell's layers. A burst raises
 * `IsItemBrusting` and hands the piece a callback; that callback adds the score, may hit a layer,
 * and starts `Co_ItemBrustComplete`, which removes or replaces the piece and lowers the flag.
 * Layer hits run on their own flag, `IsPanelBrusting`, so a piece and a layer can be under way in
 * one cell together. Both add to `m_BrustScore`, which is shown once neither score is still
 * awaited.
 */
#include "board/board.h"
#include "board/contracts.h"
#include "board/items/item.h"
#include "engine/match_manager.h"

// Other work may take a cell's piece away while its burst waits, so every step here looks at `m_item` afresh.
namespace marzipan {
namespace {

constexpr float kMysteryRevealSeconds = 0.2f;
/// After a hit, a layer takes no other for the first time, and reports its goal the second time later.
constexpr float kLayerRecoverySeconds = 0.15f;
constexpr float kLayerReportSeconds = 0.1f;

}  // namespace

// A ranged burst with a delay is put off as a whole: the cell is not marked meanwhile, and its
// state is judged when the delay ends. Without `range`, the coroutine marks the cell at once and
// waits inside.
void Board::Brust(BurstOptions options) {
    if (options.range && options.delay > 0) {
        // Zeroed before the lambda copies `options`, so the second call takes the other branch
        // instead of being put off again.
        const float delay = std::exchange(options.delay, 0);
        Invoke(delay, [this, options] { Brust(options); });
    } else {
        StartRoutine(Co_Brust(options));
    }
}

Routine Board::Co_Brust(BurstOptions options) {
    if (!IsNowItemBrust()) {
        IsPanelBrusting = true;
        if (options.delay > 0) co_await Seconds(options.delay);
        // `PanelBrust` finds no target while this flag is up, so it has to drop before the call.
        IsPanelBrusting = false;
        PanelBrust(nullptr);
        co_return;
    }

    BeginItemBurst();
    if (options.delay > 0) co_await Seconds(options.delay);
    const Action complete = BurstCompletion(options.comboScore);
    if (m_item) {
        m_item->m_BrustSound = options.sound;
        m_item->Brust(contract::PieceAnswer(*m_item, *this, "burst", complete));
    } else {
        // The piece went away during the wait. The completion still has to run, or
        // `m_ItemScoreDelay` and `IsItemBrusting` would stay up and block the cell.
        complete();
    }
}

void Board::CombineBrust(ItemType combinetype) {
    if (IsItemBrusting || !m_item) return;
    BeginItemBurst();
    m_item->CombineBrust(combinetype, contract::PieceAnswer(*m_item, *this, "combination", BurstCompletion(false)));
}

// Needs a piece, since its colour is read unchecked. The delay flag goes up before the score
// routine starts, so that the routine has something to wait for.
void Board::BeginItemBurst() {
    IsItemBrusting = true;
    m_ItemScoreDelay = true;
    ShowSore_Init(this, m_item->m_Color);
}

void Board::ScoreItem(bool combo) {
    if (m_item) m_BrustScore += m_item->GetDestoryScore(combo);
    m_ItemScoreDelay = false;
}

// The score is read first, while the piece is still in the cell, because the routine started last
// may remove it.
Action Board::BurstCompletion(bool comboScore) {
    return [this, comboScore] {
        ScoreItem(comboScore);
        PanelBrust(nullptr);
        StartRoutine(Co_ItemBrustComplete());
    };
}

Routine Board::Co_ItemBrustComplete() {
    if (m_item && m_item->m_BrustArround && !IsItemArountBrust()) AroundBrust();

    // Kept from before the waits, so that a successor gets this colour even if the piece is gone
    // by then.
    const ColorType color = m_item ? m_item->m_Color : ColorType::Rnd;
    if (Holds(ItemType::Mystery) && m_NextItemType == ItemType::None) {
        co_await Seconds(kMysteryRevealSeconds);
        if (m_item) MysteryChange(color);
        IsMatchingCheck = true;
    } else {
        if (m_item) {
            m_item->SetVisible(false);
            co_await Seconds(m_item->m_ItemDestoryTime);
        }
        if (m_item) m_item->MissionApply();
        LeaveNextItem(color);
    }

    MatchManager::Instance->ResumeMatching();
    IsItemBrusting = false;
}

// The request is cleared as it is read, so it serves one burst only. The order of `ItemType`
// matters here: kinds before `Rainbow` inherit the colour and ask for a match check, while
// `Rainbow` gets no colour and asks for none.
void Board::LeaveNextItem(ColorType color) {
    const ItemType next = std::exchange(m_NextItemType, ItemType::None);
    if (next == ItemType::None) {
        ItemDestroy();
    } else if (next == ItemType::Rainbow) {
        GenItem(next, ColorType::None, {.score = true});
    } else if (next < ItemType::Rainbow) {
        GenItem(next, color, {.score = true});
        IsMatchingCheck = true;
    }
    // Whoever asked for any other kind puts it in; until then the hidden piece keeps the cell from being refilled.
}

// Shares `IsItemBrusting` with the bursts, so a piece is not collected and burst at once. Neither
// layers nor side neighbours are hit.
void Board::Take() {
    if (IsItemBrusting || !m_item) return;
    IsItemBrusting = true;
    m_item->Take(contract::PieceAnswer(*m_item, *this, "collection", [this] { StartRoutine(Co_TakeComplete()); }));
}

Routine Board::Co_TakeComplete() {
    if (m_item) {
        m_item->SetVisible(false);
        m_item->MissionApply();
        MatchManager::Instance->ScoreTextShow(m_item->GetDestoryScore(false), this, m_item->m_Color);
        co_await Seconds(m_item->m_ItemDestoryTime);
    }
    ItemDestroy();
    IsItemBrusting = false;
}

void Board::AroundBrust() {
    for (Board* neighbor : {Top(), Bottom(), Left(), Right()}) {
        if (neighbor) neighbor->TakeSideHit(this);
    }
}

// A piece that answers to side hits takes the hit in place of the layers, as its callback does not
// call `PanelBrust`. `from` matters only to the layers: being non-null, it marks the hit as coming
// from the side.
void Board::TakeSideHit(Board* from) {
    if (IsNowItemBrust() && IsItemArountBrust()) {
        BeginItemBurst();
        m_item->Brust(contract::PieceAnswer(*m_item, *this, "side burst", [this] {
            ScoreItem(false);
            StartRoutine(Co_ItemBrustComplete());
        }));
    } else if (IsPanelArountBrust()) {
        PanelBrust(from);
    }
}

// The first layer from the top that is not skipped decides alone: it takes the hit or stops it.
// With layers A (`Defence` 1), B (`Defence` 0) and a jam on top, a direct hit skips the jam, stops
// at B and returns null, so A is not reached.
Panel* Board::HitTarget(bool sideHit) const {
    for (auto layer = m_listPanel.rbegin(); layer != m_listPanel.rend(); ++layer) {
        Panel* panel = *layer;
        if (panel->m_PanelType == PanelType::Jam || (sideHit && !panel->ArountBrust)) continue;
        // A spiral or donut shields whatever lies behind it.
        const bool shielded = LayerDepth(panel->m_PanelType) > 0 && IsItemArountBrust();
        return panel->PanelBrust && panel->Defence > 0 && !shielded ? panel : nullptr;
    }
    return nullptr;
}

void Board::PanelBrust(Board* arroundRoot) {
    Panel* target = IsPanelBrusting ? nullptr : HitTarget(arroundRoot != nullptr);
    if (!target) return;

    // Each increment is paired with one decrement: at once if the layer declines the hit,
    // otherwise at the end of `Co_PanelBrustComplete`.
    ++PanelBrustingCount;
    IsPanelBrusting = true;
    m_PanelScoreDelay = true;
    ShowSore_Init(this, ColorType::None);
    auto answer = [this, life = target->Object().CurrentLife()](bool taken, Panel* panel) {
        m_PanelScoreDelay = false;
        if (taken) {
            m_BrustScore += panel->DestoryScore;
            StartRoutine(Co_PanelBrustComplete(panel, life));
        } else {
            IsPanelBrusting = false;
            --PanelBrustingCount;
        }
    };
    target->Brust(arroundRoot, contract::HitAnswer(*target, *this, std::move(answer)));
}

Routine Board::Co_PanelBrustComplete(Panel* panel, Life life) {
    // Settled before the waits, because the cell takes new hits after 0.15 seconds, while this hit
    // is reported only after 0.25.
    const bool destroyed = panel->Defence == 0;
    if (destroyed) panel->SetVisible(false);
    co_await Seconds(kLayerRecoverySeconds);
    IsPanelBrusting = false;
    co_await Seconds(kLayerReportSeconds);

    // An exploding cake or the last stele may have cleared the layer away in the meantime.
    if (!life.Ended()) {
        panel->MissionApply();
        if (destroyed) PanelDestroy(panel);
    }
    IsMatchingCheck = true;
    --PanelBrustingCount;
    MatchManager::Instance->ResumeMatching();
}

// One routine at a time shows the sum for the cell, in the colour of the first request. A piece
// worth 60 and a layer worth 40 hit by the same burst appear as a single 100.
void Board::ShowSore_Init(Board* db, ColorType color) {
    if (!m_ScoreShowing) StartRoutine(Co_ShowScore(db, color));
}

Routine Board::Co_ShowScore(Board* db, ColorType color) {
    m_ScoreShowing = true;
    co_await WaitWhile([this] { return m_ItemScoreDelay || m_PanelScoreDelay; });
    if (m_BrustScore > 0) MatchManager::Instance->ScoreTextShow(m_BrustScore, db, color);
    m_ScoreShowing = false;
    m_BrustScore = 0;
}

bool Board::IsJamPanelPossible() const {
    return !IsSteleHide && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (IsJamBoard) return;
    if (delay > 0) {
        // The later call repeats both tests, since the cell may change during the delay.
        Invoke(delay, [this] { JamPanelCreate(); });
    } else if (IsJamPanelPossible()) {
        GenPanel(PanelType::Jam, -1)->Create();
    }
}

bool Board::JamPanelCreateCountinue(bool jam) {
    SpreadJam(*this, jam);
    return jam && (IsJamPanelPossible() || IsPanelNeverMission());
}

}  // namespace marzipan
