#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/application.h"
#include "platform/scene/game_time.h"
#include "platform/system/clock.h"
#include "platform/system/launch.h"

namespace marzipan {

class Window;
struct Stage;

/// The game did not do what it was asked to, or was asked something impossible.
class PlaytestError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct CellPosition {
    int x = 0, y = 0;
};

struct DriverOptions {
    std::uint64_t seed = 1;
    PixelSize size{Screen::kLayoutWidth, Screen::kLayoutHeight};
    /// Without one the player is new and nothing is kept.
    std::string dataFolder;
    std::string settingsFile;
    std::string clock = "2026-03-05T09:00:00";
};

/// Runs the real game from its splash scene, on a virtual clock, and touches it as a player would. It draws only for
/// screenshots. What fails throws `PlaytestError`. There is one at a time, and its end quits the game.
class Driver {
public:
    /// How long the game may take to come to rest.
    static constexpr int kPatienceFrames = 120 * Time::kFramesPerSecond;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    Application& App() { return *m_application; }
    /// Quits the game and starts it again, with the same saves and clock.
    void Restart();

    // Time.

    void Wait(int frames = 1);
    /// False if `done` has not come to hold within the patience.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done);
    /// Runs until the game waits for the player, and what can be touched has stopped changing.
    void Settle();
    /// A stage is being played and takes a move now.
    static bool IsBoardAtRest();

    // Touches. Each takes a few frames.

    /// The middle of the visible object of that name.
    void Tap(std::string_view name);
    void TapCell(CellPosition cell);
    void Swap(CellPosition from, CellPosition to);
    /// In pixels from the lower left.
    void TapAt(Vector2 point, PointerButton button = PointerButton::Left);
    void Drag(Vector2 from, Vector2 to, int frames = 1);
    void Back();
    void Background();
    void Foreground();

    // Stages.

    /// Runs to the end of the start-up, accepting the consent if it is asked.
    void StartUp();
    /// Starts a stage without its tutorial, with the random numbers at the beginning of the seed, and runs until the
    /// first move can be made or the stage has failed.
    void StartStage(int number);
    /// The same for a record of our own, which stands in for stage `number`.
    void StartStage(const Stage& stage, int number = 1);
    /// The same without the validation that every loaded stage passes, as if the record had reached the game some
    /// other way.
    void StartUncheckedStage(const Stage& stage, int number = 1);
    /// Starts a stage with its tutorial, and runs until the first page has come in and waits for the player.
    void StartTutorial(int number);
    void SetSeed(std::uint64_t seed) { m_seed = seed; }
    std::uint64_t Seed() const { return m_seed; }

    // Looking.

    /// All names that `Tap` would accept now, sorted; pieces and layers are reached through their cells instead.
    static std::vector<std::string> Buttons();
    /// The open windows, the top one last.
    static std::vector<std::string> Windows();
    /// The links that the game has opened.
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    /// Returns when the frame is really drawn.
    Renderer::Stats Draw();
    Image Screenshot();
    void Shot(const std::string& file);

private:
    void Boot(DateTime now);
    /// Plays `unchecked` if there is one, and otherwise what the game loads for `number`; the tutorial only if asked.
    void Launch(int number, const Stage* unchecked = nullptr, bool withTutorial = false);

    std::uint64_t m_seed;
    std::vector<std::string> m_openedUrls;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Application> m_application;
};

}  // namespace marzipan
