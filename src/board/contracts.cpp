#include "board/contracts.h"

#ifdef MARZIPAN_CONTRACTS

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include <fmt/core.h>

#include "board/board.h"
#include "board/items/item.h"
#include "platform/scene/game_time.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define MZ_PRINT_STACK() __sanitizer_print_stack_trace()
#endif
#endif
#ifndef MZ_PRINT_STACK
#define MZ_PRINT_STACK()
#endif

namespace marzipan::contract {
namespace {

class Promise;

struct Hold {
    const Board* cell = nullptr;
    Life cellLife;
    Reserver by = Reserver::Butterfly;
    std::int64_t since = 0;
};

struct Ledger {
    /// The answers still owed, in the order asked.
    std::vector<Promise*> owed;
    std::vector<Hold> holds;
    /// The stages left so far. An answer that belongs to one of them may go unanswered.
    std::uint64_t stagesLeft = 0;
    RestCheck restCheck = nullptr;
};

/// Never destroyed: the last answers may be let go after every other static has gone.
Ledger& TheLedger() {
    static Ledger& ledger = *new Ledger;
    return ledger;
}

const char* ReserverName(Reserver by) {
    switch (by) {
        case Reserver::Butterfly: return "a butterfly";
        case Reserver::RainbowVolley: return "a rainbow volley";
        case Reserver::Ghost: return "a ghost";
        case Reserver::JewelTree: return "a jewel tree's throw";
        case Reserver::Ring: return "a ring";
        case Reserver::Present: return "a present";
    }
    return "something";
}

[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "Broken contract in frame %lld: %s\n", static_cast<long long>(Time::Frame()), what.c_str());
    MZ_PRINT_STACK();
    std::fflush(stderr);
    std::abort();
}

bool IsLive(const Hold& hold) {
    return !hold.cellLife.Ended();
}

std::string Held(const Hold& hold) {
    return fmt::format("cell {} {} is still held by {} since frame {}", hold.cell->X, hold.cell->Y,
                       ReserverName(hold.by), hold.since);
}

/// One answer that a piece or layer owes its cell, shared by the copies of the completion.
class Promise {
public:
    Promise(const Component& debtor, std::string debtorName, const Board& cell, const char* asked, bool ofLayer)
        : m_debtor(&debtor),
          m_cell(&cell),
          m_cellLife(cell.Object().CurrentLife()),
          m_debtorName(std::move(debtorName)),
          m_asked(asked),
          m_x(cell.X),
          m_y(cell.Y),
          m_askedIn(Time::Frame()),
          m_ofLayer(ofLayer),
          m_stage(TheLedger().stagesLeft) {
        TheLedger().owed.push_back(this);
    }
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;

    ~Promise() {
        std::erase(TheLedger().owed, this);
        if (m_answeredIn >= 0 || m_stage != TheLedger().stagesLeft || !IsLive()) return;
        const std::string pooled =
            m_returnedIn < 0 ? "" : fmt::format(" went back to the pool in frame {}, and", m_returnedIn);
        Broken(fmt::format("{}{} will never answer {}: the answer was let go unused", Debtor(), pooled, Asked()));
    }

    void Answer() {
        if (m_answeredIn >= 0) {
            Broken(fmt::format("{} answered {} a second time; the first was in frame {}", Debtor(), Asked(),
                               m_answeredIn));
        }
        m_answeredIn = Time::Frame();
        std::erase(TheLedger().owed, this);
    }

    /// The debtor may still answer from where it is, or have left the answer with someone who will.
    void DebtorReturnsToPool(const Component& debtor) {
        if (&debtor == m_debtor) m_returnedIn = Time::Frame();
    }

    bool IsOwedTo(const Board& cell) const { return m_cell == &cell; }
    bool IsOfLayer() const { return m_ofLayer; }
    /// Whether the stage that asked is still being played.
    bool IsLive() const { return !m_cellLife.Ended(); }
    /// Whether the cell is still marked as waiting for the answer, so that the turn waits for it too.
    bool CellWaits() const { return m_ofLayer ? m_cell->PanelBrustingCount > 0 : m_cell->IsItemBrusting; }

    /// "the Bomb piece in cell 3 4"
    std::string Debtor() const { return fmt::format("{} in cell {} {}", m_debtorName, m_x, m_y); }
    /// "its burst of frame 120"
    std::string Asked() const { return fmt::format("its {} of frame {}", m_asked, m_askedIn); }

private:
    const Component* m_debtor;
    const Board* m_cell;
    /// Ends when the stage is left or the scene goes, and with it the debt.
    Life m_cellLife;
    std::string m_debtorName;
    const char* m_asked;
    int m_x, m_y;
    std::int64_t m_askedIn;
    bool m_ofLayer;
    std::uint64_t m_stage;
    std::int64_t m_answeredIn = -1;
    std::int64_t m_returnedIn = -1;
};

/// The answers owed by stages that are gone no longer count.
std::vector<Promise*> LiveDebts() {
    std::vector<Promise*> live;
    std::ranges::copy_if(TheLedger().owed, std::back_inserter(live), &Promise::IsLive);
    return live;
}

void PrunedHolds() {
    std::erase_if(TheLedger().holds, [](const Hold& hold) { return !IsLive(hold); });
}

}  // namespace

Action PieceAnswer(const Item& piece, const Board& cell, const char* asked, Action answer) {
    auto promise =
        std::make_shared<Promise>(piece, fmt::format("the {} piece", NameOf(piece.m_ItemType)), cell, asked, false);
    return [promise = std::move(promise), answer = std::move(answer)] {
        promise->Answer();
        answer();
    };
}

Panel::HitComplete HitAnswer(const Panel& layer, const Board& cell, Panel::HitComplete answer) {
    auto promise =
        std::make_shared<Promise>(layer, fmt::format("the {} layer", NameOf(layer.m_PanelType)), cell, "hit", true);
    return [promise = std::move(promise), answer = std::move(answer)](bool taken, Panel* panel) {
        promise->Answer();
        answer(taken, panel);
    };
}

void ReturnsToPool(const Item& piece) {
    for (Promise* promise : TheLedger().owed) promise->DebtorReturnsToPool(piece);
}

void ReturnsToPool(const Panel& layer) {
    for (Promise* promise : TheLedger().owed) promise->DebtorReturnsToPool(layer);
}

void Reserve(const Board& cell, Reserver by) {
    TheLedger().holds.push_back(
        {.cell = &cell, .cellLife = cell.Object().CurrentLife(), .by = by, .since = Time::Frame()});
}

void Release(const Board& cell, Reserver by) {
    std::vector<Hold>& holds = TheLedger().holds;
    const auto held = std::ranges::find_if(
        holds, [&](const Hold& hold) { return hold.cell == &cell && hold.by == by && IsLive(hold); });
    if (held == holds.end()) {
        Broken(fmt::format("{} lets go of cell {} {}, which it does not hold", ReserverName(by), cell.X, cell.Y));
    }
    holds.erase(held);
    // Letting go clears the cell's mark, which a burst of its own piece still needs.
    for (const Promise* promise : LiveDebts()) {
        if (promise->IsOwedTo(cell) && !promise->IsOfLayer()) {
            Broken(fmt::format("{} lets go of cell {} {} while {} still owes {}", ReserverName(by), cell.X, cell.Y,
                               promise->Debtor(), promise->Asked()));
        }
    }
}

void AtRest() {
    if (const std::vector<Promise*> owed = LiveDebts(); !owed.empty()) {
        Broken(
            fmt::format("the board rests, but {} has not answered {}", owed.front()->Debtor(), owed.front()->Asked()));
    }
    PrunedHolds();
    Ledger& ledger = TheLedger();
    if (!ledger.holds.empty()) Broken("the board rests, but " + Held(ledger.holds.front()));
    if (!ledger.restCheck) return;
    if (const std::string fault = ledger.restCheck(); !fault.empty()) Broken("the board rests, but " + fault);
}

void StageLeft() {
    for (const Promise* promise : LiveDebts()) {
        if (!promise->CellWaits()) {
            Broken(fmt::format("the stage is left while {} owes {}, and its cell has stopped waiting for it",
                               promise->Debtor(), promise->Asked()));
        }
    }
    PrunedHolds();
    Ledger& ledger = TheLedger();
    for (const Hold& hold : ledger.holds) {
        if (!hold.cell->IsItemBrusting) Broken("the stage is left, and " + Held(hold) + ", which no longer marks it");
    }
    // What is still owed is let go with the stage.
    ledger.owed.clear();
    ledger.holds.clear();
    ++ledger.stagesLeft;
}

void SetRestCheck(RestCheck check) {
    TheLedger().restCheck = check;
}

}  // namespace marzipan::contract

#endif
