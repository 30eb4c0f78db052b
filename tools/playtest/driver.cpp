/*
 * Hosts the game inside this process and plays it by reporting pointer and key input, then
 * stepping frames so that the game reacts. The constructor sets up process-wide state such as the
 * clock, random numbers, saves and hooks before it boots the splash scene, and the destructor
 * takes the hooks and overrides down again. Time passes through Wait, and WaitUntil bounds every
 * wait for a condition. Each way of starting a stage first completes the start-up and then goes
 * through Launch, which returns once the board can be played or the stage has ended.
 */
#include "playtest/driver.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/contracts.h"
#include "board/items/creature_items.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/loading.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/online/faults.h"
#include "platform/storage/user_data.h"
#include "platform/system/device.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "platform/system/settings.h"
#include "platform/system/window.h"
#include "playtest/board_check.h"
#include "scenes/game_scenes.h"
#include "services/ad_manager.h"
#include "ui/tutorial_manager.h"
#include "ui/windows/agreement_window.h"
#include "ui/windows/mission_window.h"

namespace marzipan {
namespace {

/// Longer than any pause between two things that appear one after the other.
constexpr int kQuietFrames = 70;
// Listing the buttons tests every collider for a touch, so Settle does it only now and then.
constexpr int kFramesBetweenLooks = 10;
/// Long enough for a tutorial page to slide in.
constexpr int kPageArrivalFrames = 30;

bool IsOnScreen(Vector2 point) {
    return Rect{{0, 0}, Screen::Size()}.Contains(point);
}

/// The collider that takes a touch on the middle of this one.
const Collider* Taker(const Collider& collider) {
    // Null if the middle is off the screen, so such a collider counts neither as tappable nor as
    // covered.
    return IsOnScreen(collider.ScreenCenter()) ? Input::Current().HitTest(collider.ScreenCenter()) : nullptr;
}

Vector2 CellCenter(CellPosition position) {
    // The game shows the board only once the stage screen is up, and hides it before that goes: this is its fault.
    if (MatchManager::Instance && MatchManager::Instance->m_gameField->ActiveSelf() && !InStage()) {
        throw PlaytestError(
            fmt::format("a stage is being played behind the {} screen", NameOf(GameManager::Instance->GetGameState())));
    }
    // Outside a stage no cell is looked up, and the caller gets the same error as for a position
    // off the board.
    const Board* cell = InStage() ? MatchManager::Instance->GetBoard(position.x, position.y) : nullptr;
    if (!cell) throw PlaytestError(fmt::format("there is no cell {} {}", position.x, position.y));
    return Scene::Current().GetCamera(Layer::World).WorldToScreen(cell->GetBoardPos());
}

/// A screen of a local service, which is no window of the game.
bool HasOpenSheet() {
    return !Input::Current().BackKeyCatchers().empty();
}

bool HasOpenWindow() {
    return HasOpenSheet() || !WindowManager::Instance->BackStack().empty();
}

// The topmost thing decides. An open sheet waits for the player whatever lies under it, then
// loading and advertisements rule a wait out, then the top window answers for itself. Only with no
// window open do the screen and the board count.
bool WaitsForPlayer() {
    const GameManager* game = GameManager::Instance;
    if (!game) return false;
    if (HasOpenSheet()) return true;
    if (Loading::Instance && Loading::Instance->m_isShow) return false;
    if (AdManager::Instance && AdManager::Instance->IsShowAd) return false;
    const WindowManager& windows = *WindowManager::Instance;
    if (const auto stack = windows.BackStack(); !stack.empty()) {
        // A goals window that leaves by itself needs no touch, so the game is not waiting for one.
        const auto* goals = dynamic_cast<const MissionWindow*>(stack.back());
        return !stack.back()->IsClosing() && !(goals && goals->LeavesByItself());
    }
    if (!game->HasStarted() || !game->IsTouch) return false;
    return game->GetGameState() != GAMESTATE::ThreeMatch || Driver::IsBoardAtRest();
}

// Goes into the error of a wait that ran out, so it must also work before the main scene has made
// its managers.
std::string DescribeWait() {
    const MatchManager* match = MatchManager::Instance;
    if (!match) return "before the main scene";
    return fmt::format("{}, step {}, touch {}; windows: {}; buttons: {}", NameOf(match->m_MatchState),
                       NameOf(match->m_StepType), NameOf(match->m_TouchState), fmt::join(Driver::Windows(), ", "),
                       fmt::join(Driver::Buttons(), ", "));
}

}  // namespace

Driver::Driver(const DriverOptions& options) : m_seed(options.seed) {
    // Parsed before anything global is touched: a constructor that throws runs no destructor, so
    // nothing would be put back.
    const std::optional<DateTime> start = DateTime::Parse(options.clock);
    if (!start) throw PlaytestError(options.clock + " is no time");
    Log::SetThreshold(Log::Level::Warning);
    LoadConfiguration(options.settingsFile);
    Resources::ClearOverrides();
    options.dataFolder.empty() ? UserData::OpenInMemory() : UserData::Open(options.dataFolder);
    Screen::Resize(options.size.width, options.size.height);
    Screen::SetUnsafeBands(0, 0);
    // Seeded before the boot, so the game's draws repeat from its first frame.
    Random::Seed(m_seed);
    // The callback holds this driver, so it must be removed before the driver is gone.
    Device::SetUrlOpener([this](const std::string& url) { m_openedUrls.push_back(url); });
    // Whatever a test or tool plays, a board that comes to rest must be sound.
    contract::SetRestCheck(&FindBoardFault);
    Boot(*start);
}

// The time is read before the shutdown and handed to Boot, which sets the virtual clock anew.
void Driver::Restart() {
    const DateTime now = Clock::UtcNow();
    m_application->Shutdown();
    // Boot builds the new application before it assigns it, so without this reset two would exist
    // at once.
    m_application.reset();
    Boot(now);
}

void Driver::Boot(DateTime now) {
    m_application = std::make_unique<Application>();
    Clock::UseVirtual(now);
    RegisterGameScenes(*m_application);
    m_application->LoadScene("Splash");
    Wait();
}

// The application ends first, while the clock, settings and hooks that it ran with still stand.
Driver::~Driver() {
    m_application->Shutdown();
    m_application.reset();
    Device::SetUrlOpener({});
    contract::SetRestCheck(nullptr);
    // What the game under test was told for the whole process goes with it: whatever runs next starts with services
    // that behave, the packaged stages and settings, and the system's clock.
    ServiceFaults::Set("all", ServiceFault::ok);
    DataManager::Path_Stage = DataManager::kStageFolder;
    Settings::Reset();
    Clock::UseSystem();
}

void Driver::Wait(int frames) {
    // In the background no frames run, but the clock goes on.
    if (m_application->IsPaused()) return Clock::Jump(TimeSpan::FromSeconds(frames * double{Time::kStep}));
    // A request to quit ends the loop early, so fewer frames than asked may have run.
    for (int i = 0; i < frames && !m_application->QuitRequested(); ++i) m_application->Step();
}

// The condition is asked before each frame, so one that already holds costs no time.
bool Driver::WaitUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        if (done()) return true;
        Wait();
    }
    return false;
}

// Being ready for the player is not enough, as buttons may still be sliding in or appearing one by
// one. The set of buttons must also stay the same over the quiet frames.
void Driver::Settle() {
    int quiet = 0;
    std::vector<std::string> buttons;
    const bool settled = WaitUntil([&] {
        // A game that has quit or is in the background runs no more frames, so nothing is left to
        // settle.
        if (m_application->QuitRequested() || m_application->IsPaused()) return true;
        quiet = WaitsForPlayer() ? quiet + 1 : 0;
        // Looks fall on quiet frames 1, 11, 21 and so on. A changed set of buttons puts the count
        // back to 1, so the next look comes ten frames later. The look at 71 is the first above
        // 70, and ends the wait.
        if (quiet % kFramesBetweenLooks != 1) return false;
        if (const auto before = std::exchange(buttons, Buttons()); before != buttons) quiet = 1;
        return quiet > kQuietFrames;
    });
    if (!settled) throw PlaytestError("the game has not come to rest in 120 s: " + DescribeWait());
}

// The match calling itself resting does not suffice: a swap under way, an effect, a monster in
// flight, blocked touches or an open window each rule out a move.
bool Driver::IsBoardAtRest() {
    const MatchManager* match = MatchManager::Instance;
    return match && match->IsResting() && match->m_gameField->ActiveInHierarchy() && !match->isSwitching &&
           !match->SpecialEffect && match->m_TouchState != TouchState::NotTouch && !JellyMon::JellyMon_Fly &&
           !HasOpenWindow();
}

// Several objects may share a name, so the first whose own middle takes the touch is tapped. A
// cover is remembered only to explain a failure.
void Driver::Tap(std::string_view name) {
    const Collider* cover = nullptr;
    for (const Collider* collider : Input::Current().Colliders()) {
        if (collider->Object().name != name) continue;
        const Collider* taker = Taker(*collider);
        if (taker == collider) return TapAt(collider->ScreenCenter());
        if (taker) cover = taker;
    }
    if (cover) throw PlaytestError(fmt::format("\"{}\" is covered by \"{}\"", name, cover->Object().name));
    throw PlaytestError(fmt::format("there is no \"{}\" to tap; there are: {}", name, fmt::join(Buttons(), ", ")));
}

void Driver::TapCell(CellPosition cell) {
    TapAt(CellCenter(cell));
}

// Both centres are found before the drag begins, so a wrong cell throws without leaving the button
// held down.
void Driver::Swap(CellPosition from, CellPosition to) {
    Drag(CellCenter(from), CellCenter(to));
}

void Driver::TapAt(Vector2 point, PointerButton button) {
    Input::Current().ReportMove(point);
    // Press and release each get a frame of their own, so the game sees the button down before it
    // sees it up.
    for (const bool down : {true, false}) {
        Input::Current().ReportButton(button, down);
        Wait();
    }
}

// Takes two frames more than asked, for the press and the release.
void Driver::Drag(Vector2 from, Vector2 to, int frames) {
    Input& input = Input::Current();
    input.ReportMove(from);
    input.ReportButton(PointerButton::Left, true);
    Wait();
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames the pointer stands at 0.25, 0.5, 0.75 and 1 of the way. With 1 it jumps
        // straight to the end.
        input.ReportMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Wait();
    }
    input.ReportButton(PointerButton::Left, false);
    Wait();
}

void Driver::Back() {
    for (const bool down : {true, false}) {
        Input::Current().ReportKey(Key::Back, down);
        Wait();
    }
}

// Until Foreground is called, Wait only moves the clock.
void Driver::Background() {
    m_application->SetPaused(true);
}

void Driver::Foreground() {
    // Must come before the wait, which would otherwise run no frame.
    m_application->SetPaused(false);
    Wait();
}

// Returns without running a frame if the game has already started, so every stage start may call
// it.
void Driver::StartUp() {
    const bool started = WaitUntil([] {
        if (!GameManager::Instance) return false;
        const WindowManager& windows = *WindowManager::Instance;
        auto* consent = windows.GetWindow<AgreementWindow>(WindowIds::agreement_window);
        // The consent may appear on any frame, so it is looked for on each turn; one that is
        // already closing is not clicked again.
        if (consent && consent->IsLive() && !consent->IsClosing()) consent->OnClickOk();
        return GameManager::Instance->HasStarted();
    });
    if (!started) throw PlaytestError("the start-up has not ended in 120 s");
}

void Driver::StartStage(int number) {
    StartUp();
    // Dropped before the load, so that no resource override set earlier reaches this stage.
    Resources::ClearOverrides();
    Launch(number);
}

void Driver::StartStage(const Stage& stage, int number) {
    StartUp();
    // Only the number goes on to Launch: the game loads the record itself, as it would any stage.
    DataManager::ServeStage(number, stage);
    Launch(number);
}

void Driver::StartTutorial(int number) {
    StartUp();
    Resources::ClearOverrides();
    Launch(number, nullptr, true);
    // Launch succeeds for a stage without a lesson too, so only the tutorial can tell that there
    // was none.
    if (!TutorialManager::Instance->AwaitsPlayer())
        throw PlaytestError(fmt::format("stage {} has no tutorial", number));
    Wait(kPageArrivalFrames);
}

void Driver::StartUncheckedStage(const Stage& stage, int number) {
    StartUp();
    Launch(number, &stage);
}

void Driver::Launch(int number, const Stage* unchecked, bool withTutorial) {
    // A first run begins stage 1 by itself, a frame after the start-up.
    Wait(2);
    MatchManager& match = *MatchManager::Instance;
    // Ends a lesson that is still open, such as that of a first run, before another stage takes
    // its place.
    if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->Tutorial_Init(false);
    // Only the packaged set has tutorials.
    const int packagedSet = match.m_DataSet;
    // Changed for this launch only. Each way out below puts the old value back, before it throws
    // as well.
    if (!withTutorial) match.m_DataSet = 1;
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    // Seeded again right before the start, so draws made by menus or earlier stages do not change
    // the opening board.
    Random::Seed(m_seed);
    match.SetBackground(number);
    if (unchecked) {
        // What the controller does with a stage that it has loaded.
        match.m_StageIndex = number;
        WindowManager::Instance->CloseAll();
        match.StartGame(*unchecked);
    } else {
        match.StartGame(number);
    }
    // The state was set to the stage screen above, so having left it means that the game turned
    // the stage down.
    if (!InStage()) {
        match.m_DataSet = packagedSet;
        throw PlaytestError(fmt::format("stage {} is missing or invalid", number));
    }
    // A stage that ends during its opening may never offer a move, so an ended one counts as ready
    // too.
    const bool ready = WaitUntil([&] {
        return IsBoardAtRest() || match.m_MatchState == MatchState::GameFail ||
               match.m_MatchState == MatchState::GameClear;
    });
    match.m_DataSet = packagedSet;
    if (!ready) throw PlaytestError("the opening board has not come to rest in 120 s");
}

std::vector<std::string> Driver::Buttons() {
    std::vector<std::string> names;
    for (const Collider* collider : Input::Current().Colliders()) {
        const SceneObject& object = collider->Object();
        // The same test as in Tap: an object counts only if a touch on its middle reaches it and
        // not something above it.
        if (object.GetLayer() == Layer::Interface && Taker(*collider) == collider) names.push_back(object.name);
    }
    // Sorting brings equal names together, which unique needs, and lets Settle compare two lists
    // directly.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> Driver::Windows() {
    std::vector<std::string> names;
    if (!WindowManager::Instance) return names;
    for (const BaseWindow* window : WindowManager::Instance->BackStack()) names.push_back(window->Object().name);
    // Sheets are listed after the windows, so that an open sheet is the last name.
    for (const Component* sheet : Input::Current().BackKeyCatchers()) names.push_back(sheet->Object().name);
    return names;
}

Renderer::Stats Driver::Draw() {
    // A window at least as large as the screen is kept, so only growth in width or height builds a
    // new one.
    if (!m_window || m_window->Width() < Screen::Width() || m_window->Height() < Screen::Height()) {
        // The renderer goes before the window and is made after it, so it never outlives the one
        // it was made for.
        m_renderer.reset();
        m_window.reset();
        m_window = std::make_unique<Window>(
            WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
        m_renderer = std::make_unique<Renderer>();
    }
    const Renderer::Stats stats = m_renderer->Draw(Scene::Current());
    m_renderer->Finish();
    return stats;
}

Image Driver::Screenshot() {
    // Draws afresh, so the picture shows the scene as it stands now and not at an earlier drawing.
    Draw();
    return m_renderer->Screenshot();
}

void Driver::Shot(const std::string& file) {
    Screenshot().SavePng(file);
}

}  // namespace marzipan
