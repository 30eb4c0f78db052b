/*
 * Registers two scene builders that assemble their object trees in code. The main builder makes
 * the game manager and the other managers, then the playfield, the interface with its screens,
 * windows and loading overlay, and last the services. The screens are built, switched off and
 * handed to the game manager. Trial options travel inside the registered builder: they set the
 * manager's editor flag and the match data set, and add a routine that starts the stage once the
 * manager is ready.
 */
#include "scenes/game_scenes.h"

#include "core/game_manager.h"
#include "core/loading.h"
#include "core/object_pool.h"
#include "core/screen_fitting.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/tween/animator.h"
#include "scenes/kit/pane.h"
#include "scenes/playfield.h"
#include "scenes/services.h"
#include "scenes/sound_list.h"
#include "scenes/stage_screen.h"
#include "scenes/title_screen.h"
#include "scenes/tutorial.h"
#include "scenes/windows/window_templates.h"
#include "scenes/world_map.h"
#include "ui/map_decorations.h"

namespace marzipan {
namespace {

constexpr float kDimSeconds = 0.15f;
constexpr float kSpinnerSpeed = -360;  // degrees a second

Pane AddInterface(SceneObject& root) {
    SceneObject& object = root.AddChild("Interface");
    object.Add<InterfaceRoot>();
    object.Add<FitController>();
    return Pane(object);
}

/// The screen stays inactive until its state comes.
UI_Base* AddScreen(Pane ui, std::string name, void (*build)(SceneObject&)) {
    // The builder must put a UI_Base on this very object, since that is where the returned pointer
    // is looked up.
    SceneObject& screen = ui.Group(std::move(name)).Object();
    build(screen);
    screen.SetActive(false);
    return screen.Get<UI_Base>();
}

void AddWindows(Pane ui) {
    const Pane windows = ui.Group("Windows");
    auto& manager = windows.Object().Add<WindowManager>();
    manager.m_windowRoot = &windows.Object();

    const Pane dimmer = windows.Raised("Dimmer");
    dimmer.Shade("Shade");
    // The clip keeps this reference. Panel and animation sit on the same object, so they go
    // together.
    DrawGroup& panel = *dimmer.Object().Group();
    dimmer.Object().Add<Animation>().clip = {[&panel](Sequence& clip) {
        panel.alpha = 0;
        clip.Append(Tweens::Fade(panel, 1, kDimSeconds));
    }};
    manager.m_background = &dimmer.Object();
}

void AddLoading(Pane ui) {
    const Pane holder = ui.Group("Loading");
    auto& loading = holder.Object().Add<Loading>();
    const Pane overlay = holder.Raised("Overlay", kLoadingDepth);
    // Nothing behind the spinner may act until the service answers: neither a touch nor the back key.
    overlay.Shade("Shade").Object().Get<Collider>()->holdsBackKey = true;
    loading.root = &overlay.Object();
    loading.loading1 = &overlay.Picture("spinner").Object();
    // One full turn a second.
    loading.loading1->Add<Rotate>(kSpinnerSpeed);
}

Routine StartTrial(GameManager* game, int stage) {
    // The starter shares the manager's object, so its own Start may come first; without the wait,
    // GameStart could run on a manager that is not ready.
    co_await WaitWhile([game] { return !game->HasStarted(); });
    game->GameStart(stage);
}

class TrialStarter : public Component {
public:
    explicit TrialStarter(int stage) : m_stage(stage) {}
    void Start() override { StartRoutine(StartTrial(GameManager::Instance, m_stage)); }

private:
    int m_stage;
};

void BuildSplashScene(SceneObject& root) {
    Scene::Current().background = kCream;
    BuildSplashScreen(AddInterface(root).Object());
}

void BuildMainScene(SceneObject& root, const MainSceneOptions& options) {
    // It comes first: its start loads the progress, which the others read in theirs.
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    // A trial of stage 12 gives isPlayFromEditor true and m_Agreement false; a normal run gives
    // the opposite.
    game.isPlayFromEditor = options.trialStage.has_value();
    game.m_Agreement = !game.isPlayFromEditor;
    if (options.trialStage) game.Object().Add<TrialStarter>(*options.trialStage);

    // A time manager that is still alive is kept, so loading the scene again does not add a
    // second.
    if (!TimeManager::Instance) root.AddChild("TimeManager").Add<TimeManager>();
    root.AddChild("TableDataManager").Add<TableDataManager>();
    root.AddChild("SoundManager").Add<SoundManager>().m_soundList = LoadSoundList();
    root.AddChild("ObjectPool").Add<ObjectPool>();
    BuildPlayfield(root);
    // The result is used unchecked, so the playfield must be built before this line.
    root.GetInChildren<MatchManager>()->m_DataSet = options.trialSet;

    const Pane ui = AddInterface(root);
    // Braces evaluate from left to right, so the screens are also created in this order.
    game.m_uiRootInfo = {AddScreen(ui, "Title", BuildTitleScreen), AddScreen(ui, "WorldMap", BuildWorldMap),
                         AddScreen(ui, "StageScreen", BuildStageScreen)};
    BuildTutorial(ui.Raised("Tutorial", kTutorialDepth).Object());
    AddWindows(ui);
    AddLoading(ui);
    BuildServices(root);
}

}  // namespace

void RegisterGameScenes(Application& application, const MainSceneOptions& options) {
    RegisterWindowTemplates();
    application.RegisterScene("Splash", BuildSplashScene);
    // The options are copied into the builder, because the caller's object may be gone by the time
    // the scene loads.
    application.RegisterScene("Threematch", [options](SceneObject& root) { BuildMainScene(root, options); });
}

}  // namespace marzipan
