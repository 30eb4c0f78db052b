#include "playtest/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "core/data/stage.h"
#include "playtest/bot.h"

namespace marzipan {
namespace {

constexpr const char* kStartVariable = "MARZIPAN_BENCH_START";
constexpr int kFirstLateStage = 281;
constexpr int kLastLateStage = 300;
constexpr int kBlasts = 3;
constexpr int kFramesAtRest = 10;
constexpr CellPosition kLeftRainbow{3, 4}, kRightRainbow{4, 4};

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// When the process began, before its libraries were loaded.
double StartOfProcess(char** argv) {
    if (const char* start = std::getenv(kStartVariable)) return std::strtod(start, nullptr);
    setenv(kStartVariable, std::to_string(Milliseconds()).c_str(), 1);
    execv("/proc/self/exe", argv);
    throw PlaytestError("cannot run the program again");
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double Rounded(double value) {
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
    for (int i = 0; i < kFramesAtRest; ++i) driver.Draw();
    driver.Swap(kLeftRainbow, kRightRainbow);
    for (int frame = 0; !Driver::IsBoardAtRest(); ++frame) {
        if (frame == Driver::kPatienceFrames) throw PlaytestError("the blast never ends");
        const double start = Milliseconds();
        driver.Wait();
        const double update = Milliseconds() - start;
        const Renderer::Stats drawn = driver.Draw();
        figures.frame.push_back(Milliseconds() - start);
        figures.cpu.push_back(update + drawn.cpuMilliseconds);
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
    return static_cast<double>(Time::Frame() - firstFrame) * 1000 / (Milliseconds() - start);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void RunBench(char** argv, std::ostream& out) {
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
    out << nlohmann::ordered_json{{"first_frame_ms", Rounded(firstFrame)},
                                  {"rss_mb", Rounded(PeakMegabytes())},
                                  {"headless_fps", std::lround(headless)},
                                  {"frame_ms", Rounded(Percentile(blast.frame, 0.5))},
                                  {"cpu_p99_ms", Rounded(Percentile(blast.cpu, 0.99))},
                                  {"draw_calls", blast.drawCalls}}
        << std::endl;
}

}  // namespace marzipan
