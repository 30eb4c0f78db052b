/*
 * Keeps one instance of a window for each id, made from its template on first use and afterwards
 * only switched on and off. Windows that answer the back key also go on a stack, which sets their
 * drawing depth, the place of the dimmer and the target of the key. Opening and closing both end
 * in BackgroundSetting, so that the dimmer follows the stack. Both lists hold weak references, so
 * an entry may have lost its window and is tested before use.
 */
#include "core/window_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "platform/scene/drawable.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "services/ad_manager.h"
#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

constexpr int kDepthStep = 10;

bool AdIsShowing() {
    return AdManager::Instance && AdManager::Instance->IsShowAd;
}

bool TutorialIsRunning() {
    return TutorialManager::Instance && TutorialManager::Instance->isTutorial;
}

// In a stage the back key brings up the pause only while the board waits with no switch under way,
// or once the stage is cleared. At other moments the press does nothing.
bool StageCanPause() {
    const MatchManager& match = *MatchManager::Instance;
    return (match.m_StepType == StepType::Wait && !match.isSwitching) || match.m_MatchState == MatchState::GameClear;
}

// With no advertisement due, `then` runs before this returns. Otherwise it is handed to the
// advertisement manager, so the caller must not count on it having run.
void AfterDueInterstitial(Action then) {
    if (AdManager::Instance && AdManager::Instance->IsInterstitial()) {
        AdManager::Instance->ShowInterstitial(std::move(then));
    } else {
        then();
    }
}

bool IsOpen(const BaseWindow* window) {
    return window && window->Object().ActiveSelf();
}

}  // namespace

std::string WindowTemplatePath(WindowIds id) {
    return "ui/" + std::string(NameOf(id));
}

BaseWindow* WindowManager::Open(WindowIds id) {
    BaseWindow* window = FindOrMake(id);
    if (!window) return nullptr;
    // A reused window may still be in the middle of closing, so that is brought to an end before
    // it is shown again.
    window->FinishClosing();
    window->Object().SetActive(true);
    if (!AdIsShowing()) SoundManager::Instance->PlayEffect("popup");
    if (auto* stacked = dynamic_cast<BackBaseWindow*>(window)) Push(*stacked);
    // Set anew at each opening, because the same instance may serve on the map and later in a
    // stage. CloseWithTheStage goes by this mark.
    window->m_ofTheStage = GameManager::Instance && InStage();
    window->OnInit();
    BackgroundSetting();
    return window;
}

BaseWindow* WindowManager::GetWindow(WindowIds id) const {
    const auto found = m_windowList.find(id);
    return found != m_windowList.end() ? found->second.Get() : nullptr;
}

bool WindowManager::IsActive(WindowIds id) const {
    return IsOpen(GetWindow(id));
}

std::vector<BackBaseWindow*> WindowManager::BackStack() const {
    std::vector<BackBaseWindow*> open;
    for (const auto& entry : m_backWindowList) {
        if (IsOpen(entry.Get())) open.push_back(entry.Get());
    }
    return open;
}

void WindowManager::Close(BaseWindow* win) {
    if (!win) return;
    Dismiss(*win);
    SoundManager::Instance->PlayEffect("popup");
    BackgroundSetting();
}

void WindowManager::CloseAll() {
    CloseAll([](BaseWindow&) { return true; });
}

void WindowManager::CloseAll(const std::function<bool(BaseWindow&)>& chosen) {
    // Goes in the order of the ids, not of the stack. A `CloseCall` may open a window that is not
    // in the map yet; inserting into a std::map leaves the loop's iterators valid.
    for (const auto& [id, window] : m_windowList) {
        if (IsOpen(window.Get()) && chosen(*window.Get())) Dismiss(*window.Get());
    }
    BackgroundSetting();
}

// Their `OnDisable` still runs: it only tidies up (a sound, a banner, the board's touches), and what it hands back
// to the stage goes with the stage's reset.
void WindowManager::CloseWithTheStage() {
    CloseAll([](BaseWindow& window) {
        if (!window.m_ofTheStage) return false;
        window.CloseCall = {};
        return true;
    });
}

SceneObject* WindowManager::Load(std::string_view path) {
    const Template* source = Template::Find(path);
    return source ? &source->Instantiate(*m_windowRoot) : nullptr;
}

void WindowManager::SetActive(SceneObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

void WindowManager::BackgroundSetting() {
    const std::vector<BackBaseWindow*> open = BackStack();
    m_background->SetActive(!open.empty());
    const DrawGroup* top = open.empty() ? nullptr : open.back()->Object().Group();
    // One below the top window and above the one beneath: with windows at 10 and 20 the dimmer
    // lies at 19, so it covers the lower one too.
    m_background->Group()->depth = top ? top->depth - 1 : kDepthStep;
}

void WindowManager::Update() {
    if (Input::KeyDown(Key::Back)) OnBackKey();
}

void WindowManager::OnApplicationPause(bool paused) {
    // Stores the new state and tests the old one, so OnReturn runs only on the change from paused
    // to running, not on a repeated report of either.
    if (std::exchange(isPause, paused) && !paused) OnReturn();
}

BaseWindow* WindowManager::FindOrMake(WindowIds id) {
    if (BaseWindow* window = GetWindow(id)) return window;
    SceneObject* object = Load(WindowTemplatePath(id));
    if (!object) return nullptr;
    auto* window = object->Get<BaseWindow>();
    if (window) {
        m_windowList[id] = window;
    } else {
        // An object without a BaseWindow is of no use here and would stay under the root, where
        // each further attempt would add another.
        object->Destroy();
    }
    return window;
}

void WindowManager::Push(BackBaseWindow& window) {
    // Taken out first, so that a window opened again does not count itself as one below. With A at
    // 10 and B at 20, reopening B gives 20 again, not 30.
    Unstack(window);
    int depth = kDepthStep;
    for (const BackBaseWindow* below : BackStack()) depth = std::max(depth, below->Depth + kDepthStep);
    // All groups move by the same amount, which keeps their order inside the window. A window that
    // goes from 10 to 30 has a group at 12 moved to 32.
    for (DrawGroup* group : window.Object().GetAllInChildren<DrawGroup>()) group->depth += depth - window.Depth;
    window.Depth = depth;
    m_backWindowList.emplace_back(&window);
}

// Off the stack first: the window's `CloseCall` may open it again.
void WindowManager::Dismiss(BaseWindow& window) {
    Unstack(window);
    window.Object().SetActive(false);
}

void WindowManager::Unstack(const BaseWindow& window) {
    std::erase_if(m_backWindowList, [&](const auto& entry) { return entry.Get() == &window; });
}

// A running tutorial takes the key first, and while touches are off the key is ignored. Only then
// does it go to the top window, or to the quit or pause window when the stack is empty.
void WindowManager::OnBackKey() {
    if (TutorialIsRunning()) return TutorialManager::Instance->OnClick_Skip();
    if (!GameManager::Instance->IsTouch) return;

    if (m_backWindowList.empty()) {
        if (!InStage()) {
            Open(WindowIds::game_quit_window);
        } else if (StageCanPause()) {
            Open(WindowIds::pause_window);
        }
        return;
    }

    while (!m_backWindowList.empty() && !IsOpen(m_backWindowList.back().Get())) m_backWindowList.pop_back();
    BackgroundSetting();
    // A second press during the closing animation must not start the closing again.
    if (!m_backWindowList.empty() && !m_backWindowList.back()->IsClosing()) m_backWindowList.back()->BackButtonClick();
}

// Outside a stage an advertisement may follow, with nothing after it. In a stage it comes only
// during play and leads to the pause, so the player does not come back to a running board.
void WindowManager::OnReturn() {
    if (AdIsShowing() || setNotAd || IsActive(WindowIds::shop_window)) return;
    if (!InStage()) return AfterDueInterstitial([] {});
    const auto isPlaying = [] {
        return !TutorialIsRunning() && MatchManager::Instance->m_MatchState == MatchState::Playing;
    };
    if (!isPlaying()) return;
    AfterDueInterstitial([this, isPlaying] {
        // The stage may have ended, or been left, behind the advertisement.
        if (isPlaying()) Open(WindowIds::pause_window);
    });
}

}  // namespace marzipan
