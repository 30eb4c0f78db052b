/*
 * Plays the game at random from a seed and fails the run when a balance drops below zero, the
 * board or the layout breaks its rules, or input stays locked. RunMonkey repeats rounds until
 * enough frames have passed. A round is a burst of weighted random acts, each followed by a wait
 * and a check, and ends in GetBackInControl, which must win back a usable map or board. Failures
 * travel as PlaytestError up to RunMonkey, which turns them into its line of output. The choices
 * made here share one random stream, so an added or reordered draw changes what a seed replays.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/ui_main.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/online/faults.h"
#include "playtest/board_check.h"
#include "playtest/bot.h"
#include "playtest/layout_probe.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"
#include "ui/ui_world_map.h"

namespace marzipan {
namespace {

constexpr int kMostActsBetweenStops = 300;
/// Enough to get out of the deepest pile of windows, advertisements and notices by blind luck.
constexpr int kMostTriesToGetBack = 200;
/// Longer than a window's animations run once it takes input: the result window's stars land and its coins fly.
constexpr int kMostAnimationFrames = 3 * Time::kFramesPerSecond;
constexpr int kSecondsInADay = 24 * 60 * 60;
// The last is wider than high, so CheckLayout passes it over.
constexpr PixelSize kSizes[] = {{640, 1136}, {1080, 2340}, {768, 1024}, {360, 640}, {1280, 720}};

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : m_driver({.seed = options.seed, .dataFolder = options.dataFolder}),
          m_bot(m_driver, Policy::Greedy),
          m_random(options.seed) {
        if (options.unlock > 0) Unlock(options.unlock);
    }

    Driver& Game() { return m_driver; }
    std::int64_t Frames() const { return m_earlierFrames + Time::Frame(); }

    /// A run of mischief, and a stop.
    void Round() {
        for (int acts = m_random.Range(1, kMostActsBetweenStops); acts > 0; --acts) {
            Act();
            // Mostly in the middle of whatever the last act began.
            m_driver.Wait(m_random.Range(0, 4) == 0 ? m_random.Range(0, 120) : m_random.Range(0, 8));
            // Before the restart, so that what the act left behind is judged and not a newly
            // started game.
            CheckBalances();
            StartAgainIfQuit();
        }
        // Undoes UpsetService: a call that stays unanswered could otherwise keep the game waiting
        // and pass for locked input.
        ServiceFaults::Set("all", ServiceFault::ok);
        GetBackInControl();
    }

private:
    struct WeightedAct {
        int weight;
        void (Monkey::*act)();
    };

    // Draws an act in proportion to its weight. The weights add up to 91, so the draw is 0 to 90:
    // a draw of 55 drops to 25 after the first entry, to 3 after the second and to -3 at the
    // third, which is TapButtonTwice. Range must leave out its upper end, as a draw of 91 would
    // match no entry.
    void Act() {
        static constexpr WeightedAct kActs[] = {
            {30, &Monkey::MakeGoodMove}, {22, &Monkey::TapButton},     {6, &Monkey::TapButtonTwice},
            {8, &Monkey::TapAnywhere},   {6, &Monkey::DragAnywhere},   {8, &Monkey::SwapAnyCells},
            {4, &Monkey::PressBack},     {2, &Monkey::LeaveAndReturn}, {1, &Monkey::Resize},
            {1, &Monkey::JumpClock},     {2, &Monkey::UpsetService},   {1, &Monkey::PlayOn},
        };
        int total = 0;
        for (const WeightedAct& entry : kActs) total += entry.weight;
        int draw = m_random.Range(0, total);
        for (const WeightedAct& entry : kActs) {
            draw -= entry.weight;
            if (draw < 0) return (this->*entry.act)();
        }
    }

    Vector2 AnyPoint() { return Vector2{m_random.Value(), m_random.Value()} * Screen::Size(); }

    void MakeGoodMove() {
        if (Driver::IsBoardAtRest()) m_bot.Move();
    }

    /// Without this few stages would reach their end before they are left.
    void PlayOn() {
        for (int moves = m_random.Range(1, 40); moves > 0 && InStage(); --moves) {
            // A window or the end of the stage also ends the wait, since the board may not come to
            // rest after them; the second check then ends the run of moves.
            const auto waits = [] { return Driver::IsBoardAtRest() || !Driver::Windows().empty() || !InStage(); };
            if (!m_driver.WaitUntil(waits) || !Driver::IsBoardAtRest()) return;
            m_bot.Move();
        }
    }

    /// Returns where it tapped.
    std::optional<Vector2> TapAnyButton() {
        const std::vector<std::string> buttons = Driver::Buttons();
        if (buttons.empty()) return std::nullopt;
        m_driver.Tap(m_random.Pick(buttons));
        return Input::PointerPosition();
    }
    void TapButton() { TapAnyButton(); }
    // The second tap goes to the same spot, not the same button: up to nine frames later the first
    // may have closed a window, and the tap lands on whatever lies there now.
    void TapButtonTwice() {
        const std::optional<Vector2> point = TapAnyButton();
        m_driver.Wait(m_random.Range(0, 10));
        if (point) m_driver.TapAt(*point);
    }

    void TapAnywhere() { m_driver.TapAt(AnyPoint()); }
    void DragAnywhere() {
        const Vector2 from = AnyPoint(), to = AnyPoint();
        m_driver.Drag(from, to, m_random.Range(1, 20));
    }
    void SwapAnyCells() {
        if (!InStage()) return;
        // Kept off the last column and row, so that the neighbour in the next column (across is 1)
        // or the next row (across is 0) is still on the board.
        const CellPosition from{m_random.Range(0, Stage::kSide - 1), m_random.Range(0, Stage::kSide - 1)};
        const int across = m_random.Range(0, 2);
        m_driver.Swap(from, {from.x + across, from.y + 1 - across});
    }

    void PressBack() { m_driver.Back(); }
    void LeaveAndReturn() {
        m_driver.Background();
        m_driver.Wait(m_random.Range(0, 300) * Time::kFramesPerSecond);
        m_driver.Foreground();
    }
    void Resize() {
        const PixelSize size = m_random.Pick(kSizes);
        Screen::Resize(size.width, size.height);
    }
    void JumpClock() { Clock::Jump(TimeSpan::FromSeconds(m_random.Range(-kSecondsInADay, 2 * kSecondsInADay))); }
    // The fault stays until the same call draws another or the round ends. As ok is a member too,
    // a draw may also heal.
    void UpsetService() {
        const std::vector<ServiceCall> calls = MembersOf<ServiceCall>();
        const std::vector<ServiceFault> faults = MembersOf<ServiceFault>();
        const ServiceCall call = m_random.Pick(calls);
        ServiceFaults::Set(call, m_random.Pick(faults));
    }

    // Writes the stage into the saved progress and starts the game again, so that it begins from
    // what was saved. StartUp comes first, because there is no progress to change until the game
    // has loaded it.
    void Unlock(int stage) {
        m_driver.StartUp();
        GameData& progress = Progress();
        progress.gameInfo.currentStage = stage;
        progress.gameAsset.CashItemCover.fill(false);
        progress.SaveData();
        StartAgain();
    }

    void StartAgain() {
        // Added before Restart, because Time::Frame counts for the running game and Frames adds
        // the two.
        m_earlierFrames += Time::Frame();
        m_driver.Restart();
    }
    void StartAgainIfQuit() {
        if (m_driver.App().QuitRequested()) StartAgain();
    }

    // Takes the smallest of gold, stars, reserves and the item counts, so a single negative number
    // is enough. Until progress is loaded there is nothing to look at, and the check passes.
    static void CheckBalances() {
        if (!ProgressIfLoaded()) return;
        const GameAsset& owned = Progress().gameAsset;
        if (std::min({owned.MyGold, owned.MyStar, owned.MyReservesGold, std::ranges::min(owned.MyItemCnt)}) < 0) {
            throw PlaytestError("a balance is negative: " + ToJson(owned));
        }
    }

    /// What the player looks at: the sheet or window in front, or else the screen under them.
    static const SceneObject* Showing() {
        if (const auto& sheets = Input::Current().BackKeyCatchers(); !sheets.empty()) return &sheets.back()->Object();
        if (WindowManager::Instance) {
            if (const auto windows = WindowManager::Instance->BackStack(); !windows.empty())
                return &windows.back()->Object();
        }
        for (const SceneObject* screen : {UI_ThreeMatch::Instance ? &UI_ThreeMatch::Instance->Object() : nullptr,
                                          UI_WorldMap::Instance ? &UI_WorldMap::Instance->Object() : nullptr,
                                          UI_Main::Instance ? &UI_Main::Instance->Object() : nullptr}) {
            if (screen && screen->ActiveInHierarchy()) return screen;
        }
        return nullptr;
    }

    /// At rest, what is showing keeps to the rules of layout, as the layout test holds every view to them: on a
    /// portrait screen, which is what the game is laid out for. A window wider than high shows the same views shrunk.
    static void CheckLayout() {
        const SceneObject* view = Showing();
        if (!view || Screen::Width() > Screen::Height()) return;
        if (const std::vector<std::string> faults = FindLayoutFaults(*view, kBeyondResultFrame); !faults.empty()) {
            throw PlaytestError(fmt::format("the layout of {} at {}x{} breaks (windows: {}): {}", view->name,
                                            Screen::Width(), Screen::Height(), fmt::join(Driver::Windows(), ", "),
                                            fmt::join(faults, "; ")));
        }
    }

    /// Answers whatever is in the way, until the map can be used or the board has taken a move. First, once what
    /// shows has played its animations, judges it.
    void GetBackInControl() {
        m_driver.Settle();
        m_driver.Wait(kMostAnimationFrames);
        // Before anything is answered, since the first press of the back key may close the window
        // to be judged.
        CheckLayout();
        for (int tries = 0; tries < kMostTriesToGetBack; ++tries) {
            m_driver.Settle();
            if (InStage() ? BoardTakesAMove() : MapTakesInput()) return;
            // Neither need work alone: a window may ignore the back key, and a random button may
            // open another window. Even tries press back, odd ones tap.
            tries % 2 == 0 ? PressBack() : TapButton();
            // Pressing back may quit the game, which is no failure; the tries go on in a new run.
            StartAgainIfQuit();
        }
        throw PlaytestError(fmt::format("input stays locked; windows: {}; buttons: {}",
                                        fmt::join(Driver::Windows(), ", "), fmt::join(Driver::Buttons(), ", ")));
    }

    static bool CanTap(std::string_view name) { return std::ranges::count(Driver::Buttons(), name) > 0; }
    static bool MapTakesInput() { return CanTap("Play") && GameManager::Instance->IsTouch; }

    // Tries to make a real move, and so changes the board. A false answer is no failure yet, but
    // sends GetBackInControl on to its next try; a resting board that breaks its rules throws at
    // once.
    bool BoardTakesAMove() {
        if (!Driver::IsBoardAtRest()) return false;
        if (const std::string fault = FindBoardFault(); !fault.empty()) throw PlaytestError(fault);
        const MatchManager& match = *MatchManager::Instance;
        if (TutorialManager::Instance->isTutorial || !CanTap("Pause")) return false;
        if (match.m_TouchState != TouchState::Switching) {
            // An armed booster or a lifted monster waits for a cell.
            m_driver.TapCell({m_random.Range(0, Stage::kSide), m_random.Range(0, Stage::kSide)});
            return false;
        }
        // It is not enough that the bot found a move: the board must have begun to carry it out.
        return m_bot.Move() && match.isSwitching;
    }

    // Declared before the bot, which is built from it: members are built in the order of their
    // declaration.
    Driver m_driver;
    Bot m_bot;
    RandomStream m_random;
    /// Of the runs before the game last quit.
    std::int64_t m_earlierFrames = 0;
};

}  // namespace

bool RunMonkey(const MonkeyOptions& options, std::ostream& out) {
    Monkey monkey(options);
    std::string failure;
    try {
        while (monkey.Frames() < options.frames) monkey.Round();
    } catch (const PlaytestError& error) {
        failure = error.what();
        if (!options.shot.empty()) monkey.Game().Shot(options.shot);
    }

    nlohmann::ordered_json line{{"seed", options.seed}, {"frames", monkey.Frames()}};
    line["outcome"] = failure.empty() ? "ok" : "broken";
    if (!failure.empty()) {
        line["reason"] = failure;
        // The count has stopped at the failure. The limit is tested between rounds and the failing
        // round began before this count, so a run with this number as its limit enters that round
        // again.
        line["repeat"] = fmt::format("marzipan-playtest monkey --seed {} --frames {} --unlock {}", options.seed,
                                     monkey.Frames(), options.unlock);
    }
    out << line << std::endl;
    return failure.empty();
}

}  // namespace marzipan
