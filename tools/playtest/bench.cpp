/*
 * Times the real game through one Driver and prints the figures as a single JSON line. RunBench
 * fixes the order: the process start and first frame, then the seeded rainbow blasts, the late
 * stages played by the bot without drawing, the memory peak, and last the sprite scene. That order
 * matters, because the start can only be timed in a fresh process, the memory peak never falls
 * again, and the sprite scene takes the place of the game's. The blasts add to one shared set of
 * figures, from which the percentiles are taken at the end.
 */
#include "playtest/bench.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "core/data/stage.h"
#include "platform/render/sprite_renderer.h"
#include "playtest/bot.h"

namespace marzipan {
namespace {

constexpr const char* kStartVariable = "MARZIPAN_BENCH_START";
constexpr int kFirstLateStage = 281;
constexpr int kLastLateStage = 300;
constexpr int kBlasts = 3;
constexpr int kFramesAtRest = 10;
// Side by side in one row, so that a single swap brings them together.
constexpr CellPosition kLeftRainbow{3, 4}, kRightRainbow{4, 4};

// The plain sprite load: one full-screen backdrop and many blended sprites from one atlas page.
constexpr const char* kSpritesScene = "Bench sprites";
constexpr const char* kBackdrop = "bg_stage_0";
constexpr std::array kPieces{"piece_red", "piece_yellow", "piece_green", "piece_blue", "piece_purple", "piece_orange"};
constexpr int kSprites = 600;
constexpr float kSpriteSide = 72;
constexpr int kSpriteWarmUpFrames = 10;
constexpr int kSpriteFrames = 200;
/// In pixels: how far apart neighbouring sprites start, and how far each moves in a frame.
constexpr Vector2 kSpriteSpread{97.3f, 53.7f}, kSpriteDrift{0.7f, 1.3f};

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// When the process began, before its libraries were loaded.
double StartOfProcess(char** argv) {
    // The first pass finds no variable, stores the time and replaces itself with a new run of the
    // program, which then finds it. The steady clock does not restart with the new program, so the
    // stored time can be compared with later ones.
    if (const char* start = std::getenv(kStartVariable)) return std::strtod(start, nullptr);
    setenv(kStartVariable, std::to_string(Milliseconds()).c_str(), 1);
    execv("/proc/self/exe", argv);
    throw PlaytestError("cannot run the program again");
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Takes a value that was measured, without interpolating, and rounds the index down: of 200
    // values, a share of 0.5 picks index 99 and 0.99 picks index 197. There must be at least one
    // value, or size() - 1 wraps round.
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double Rounded(double value) {
    // Keeps two decimals: 16.6789 becomes 16.68.
    return std::round(value * 100) / 100;
}

/// A full board of five colours whose every piece flies to a goal or shows a score.
Stage TwoRainbows() {
    Stage stage;
    for (Pannels& cell : stage.panels) cell.listinfo = {{.paneltype = PanelType::Default_Full, .defence = -1}};
    stage.colors.fill(ColorType::Rnd);
    for (const CellPosition cell : {kLeftRainbow, kRightRainbow}) {
        stage.items[cell.y * Stage::kSide + cell.x] = ItemType::Rainbow;
        stage.colors[cell.y * Stage::kSide + cell.x] = ColorType::None;
    }
    stage.defaultSpawnLine = Stage::kEveryLine;
    stage.appearColor = {true, true, true, true, true, false};
    stage.limit_Move = 20;
    stage.scoreStar1 = 10'000, stage.scoreStar2 = 20'000, stage.scoreStar3 = 30'000;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 500}, {MissionType::OrderN, MissionKind::Blue, 500}};
    return stage;
}

struct BlastFigures {
    std::vector<double> frame, cpu;
    int drawCalls = 0;
};

void MeasureBlast(Driver& driver, BlastFigures& figures) {
    driver.StartStage(TwoRainbows());
    // These frames are drawn but not timed, so the figures begin with the swap.
    for (int i = 0; i < kFramesAtRest; ++i) driver.Draw();
    driver.Swap(kLeftRainbow, kRightRainbow);
    // The count starts anew for each blast, so the limit on patience holds for one blast and not
    // for their sum.
    for (int frame = 0; !Driver::IsBoardAtRest(); ++frame) {
        if (frame == Driver::kPatienceFrames) throw PlaytestError("the blast never ends");
        const double start = Milliseconds();
        driver.Wait();
        const double update = Milliseconds() - start;
        const Renderer::Stats drawn = driver.Draw();
        figures.frame.push_back(Milliseconds() - start);
        // The whole frame above includes all the time spent inside Draw. This figure takes only
        // the processor time that the renderer reports, added to that of the update.
        figures.cpu.push_back(update + drawn.cpuMilliseconds);
        // The frame times of all blasts are collected, but of the draw calls only the highest
        // number is kept.
        figures.drawCalls = std::max(figures.drawCalls, drawn.drawCalls);
    }
}

double HeadlessFramesPerSecond(Driver& driver) {
    const double start = Milliseconds();
    const std::int64_t firstFrame = Time::Frame();
    for (int stage = kFirstLateStage; stage <= kLastLateStage; ++stage) {
        driver.StartStage(stage);
        Bot(driver, Policy::Greedy).Solve();
    }
    // Frames over milliseconds, times 1000: 30,000 frames in 1,500 ms make 20,000 a second. Both
    // ends of the range are played, so this covers twenty stages, and the time to set them up
    // counts too.
    return static_cast<double>(Time::Frame() - firstFrame) * 1000 / (Milliseconds() - start);
}

void BuildSprites(SceneObject& root) {
    // A world unit is a pixel of the layout.
    Scene::Current().GetCamera(Layer::World).orthographicSize = Screen::kLayoutHeight / 2.f;
    auto& backdrop = root.AddChild("Backdrop").Add<SpriteRenderer>(FindSprite(kBackdrop));
    backdrop.size = Vector2(Screen::kLayoutWidth, Screen::kLayoutHeight);
    SceneObject& sprites = root.AddChild("Sprites");
    for (int i = 0; i < kSprites; ++i) {
        // The six pictures take turns, so each is used by 100 of the 600 sprites, and neighbours
        // in the list differ.
        auto& sprite = sprites.AddChild("Sprite").Add<SpriteRenderer>(FindSprite(kPieces[i % kPieces.size()]));
        sprite.size = Vector2(kSpriteSide);
    }
}

/// Every sprite lies wholly on the screen, and no two frames are alike, so nothing can be drawn from the last one.
Vector2 SpritePlace(int sprite, int frame) {
    const Vector2 room = Vector2(Screen::kLayoutWidth, Screen::kLayoutHeight) - kSpriteSide;
    const Vector2 corner =
        glm::mod(static_cast<float>(sprite) * kSpriteSpread + static_cast<float>(frame) * kSpriteDrift, room);
    // The corner runs from 0 up to the room left by one sprite's side. Taking off half the room
    // centres that range on the origin, so a sprite at its edge still has half its side of space.
    return corner - room / 2.f;
}

/// The median frame of the sprite load, moving and drawing, until it is really drawn. It replaces the game's scene.
double SpriteMilliseconds(Driver& driver) {
    driver.App().RegisterScene(kSpritesScene, BuildSprites);
    driver.App().LoadScene(kSpritesScene);
    // Comes before the lookup below, which needs the children that BuildSprites made.
    driver.Wait();
    const auto& sprites = Scene::Current().Root().Find("Sprites")->Children();
    std::vector<double> frames;
    for (int frame = 0; frame < kSpriteWarmUpFrames + kSpriteFrames; ++frame) {
        const double start = Milliseconds();
        for (int i = 0; i < kSprites; ++i) sprites[i]->SetLocalPosition(SpritePlace(i, frame));
        driver.Draw();
        // The first 10 frames are drawn without being counted, which leaves 200 for the median.
        if (frame >= kSpriteWarmUpFrames) frames.push_back(Milliseconds() - start);
    }
    return Percentile(frames, 0.5);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark for the whole life of the
    // process.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void RunBench(char** argv, std::ostream& out) {
    // Has to come before any other work, since on the first pass it does not return. Building the
    // Driver thus counts towards the first frame.
    const double start = StartOfProcess(argv);
    Driver driver;
    driver.Draw();
    const double firstFrame = Milliseconds() - start;

    BlastFigures blast;
    for (int seed = 1; seed <= kBlasts; ++seed) {
        driver.SetSeed(seed);
        MeasureBlast(driver, blast);
    }
    const double headless = HeadlessFramesPerSecond(driver);
    // The peak of the game itself, before the sprite load takes over.
    const double peak = PeakMegabytes();
    const double sprites = SpriteMilliseconds(driver);
    out << nlohmann::ordered_json{{"first_frame_ms", Rounded(firstFrame)},
                                  {"rss_mb", Rounded(peak)},
                                  {"headless_fps", std::lround(headless)},
                                  {"frame_ms", Rounded(Percentile(blast.frame, 0.5))},
                                  {"cpu_p99_ms", Rounded(Percentile(blast.cpu, 0.99))},
                                  {"draw_calls", blast.drawCalls},
                                  {"sprites_ms", Rounded(sprites)}}
        << std::endl;
}

}  // namespace marzipan
