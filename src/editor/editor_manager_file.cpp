/*
 * Loads, saves, renews and tries out the edited stage. The file has two authors: what `CopyBoard`
 * lists belongs to the editor, and other settings are taken from the file again by
 * `AdoptFileSettings` before a save. If loading finds the file unreadable, `m_damage` holds the
 * reason and blocks `Write` until `LoadStage` runs again and can read it. `PlayGame` saves first,
 * and starts the game with a stage that passes `ValidateStage`.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "core/data/stage_validation.h"
#include "core/data_manager.h"
#include "editor/eboard.h"
#include "editor/editor_manager.h"
#include "editor/spawn_lines.h"
#include "platform/scene/application.h"
#include "platform/system/log.h"

namespace marzipan {
namespace {

constexpr Color kWarningColor = Color::Rgb(0xffb3a8);

Stage BlankStage() {
    Stage stage;
    for (Pannels& cell : stage.panels) cell.listinfo = {{PanelType::Default_Full, PanelComp::kNoDefence}};
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine = stage.foodSpawnLine = stage.SpiralSpawnLine = stage.DonutSpawnLine =
        stage.TimeBombSpawnLine = Stage::kEveryLine;
    stage.appearColor.fill(true);
    return stage;
}

/// Null when there is no such file. Throws std::runtime_error when there is one and it holds no stage.
std::unique_ptr<Stage> ReadStage(const std::string& path) {
    auto stage = DataManager::LoadFromFile<Stage>(path);
    // A null result does not say why, so the test for the file tells a new stage from an
    // unreadable one. If that test itself fails, it counts as no file.
    if (std::error_code ignored; !stage && std::filesystem::exists(path, ignored)) {
        throw std::runtime_error("it cannot be read");
    }
    return stage;
}

/// Everything that the editor edits.
void CopyBoard(const Stage& from, Stage& to) {
    // An edited field left out of this list would go back to the file's value at the next save.
    to.DropDirs = from.DropDirs;
    to.panels = from.panels;
    to.items = from.items;
    to.colors = from.colors;
    to.focus = from.focus;
    for (const auto [byColumn, byRow] : kSpawnLineFields) {
        to.*byColumn = from.*byColumn;
        to.*byRow = from.*byRow;
    }
}

bool HasTurnedFalls(const Stage& stage) {
    return std::ranges::any_of(stage.DropDirs, [](const std::vector<DROP_DIR>& dirs) {
        // An empty list counts as not turned, 0 against 0. U with one other direction gives 1
        // against 2 and counts as turned.
        return std::ranges::count(dirs, DROP_DIR::U) != std::ssize(dirs);
    });
}

std::string AndMore(std::size_t total) {
    return total > 1 ? fmt::format(" (and {} more)", total - 1) : std::string();
}

std::string DamageReport(const std::runtime_error& error) {
    return fmt::format("The file is damaged and will not be overwritten: {}", error.what());
}

}  // namespace

std::string EditorManager::FilePath() const {
    return DataManager::StagePath(m_Stage, m_Set);
}

void EditorManager::LoadStage() {
    std::unique_ptr<Stage> stored;
    m_damage.clear();
    try {
        stored = ReadStage(FilePath());
    } catch (const std::runtime_error& error) {
        m_damage = DamageReport(error);
    }
    CSD = stored ? *stored : BlankStage();
    // Fills `m_oddities` as the cells load, so the messages come after it. Damage outranks
    // oddities, and these outrank success.
    ShowStage();

    if (!m_damage.empty()) return Warn(m_damage);
    if (!m_oddities.empty()) return Warn(m_oddities.front() + AndMore(m_oddities.size()));
    Tell(stored ? fmt::format("Loaded stage {}.", m_Stage) : "A new stage. It gets its file when you save.");
}

void EditorManager::ShowStage() {
    m_oddities.clear();
    CSD.DropDirs.resize(Stage::kCells, {DROP_DIR::U});
    for (EBoard* cell : m_ListEBoard) cell->Reset();
    for (EBoard* cell : m_ListEBoard) cell->Load();
    ToggleBoxLoad();
    TextInfoUpdate();
}

void EditorManager::NoteOddity(int cell, const std::string& what) {
    m_oddities.push_back(fmt::format("Cell {} (x {}, y {}): {}", cell, cell % Stage::kSide, cell / Stage::kSide, what));
    // The first one is left to `LoadStage`, whose warning also goes to the log.
    if (m_oddities.size() > 1) Log::Warning("{}: {}", FilePath(), m_oddities.back());
}

bool EditorManager::SaveStage() {
    ToggleBoxSave();
    if (!AdoptFileSettings()) return false;
    // Must follow `AdoptFileSettings`, which can replace the whole of `CSD`, this flag included.
    CSD.isUseGravity = HasTurnedFalls(CSD);
    if (!Write(CSD)) return false;

    // Faults are looked for after writing, so unfinished work can be stored; the result is still
    // true.
    if (const auto faults = ValidateStage(CSD); !faults.empty()) {
        Warn("Saved, but it cannot be played: " + faults.front().ToString() + AndMore(faults.size()));
    } else if (CSD.missionInfo.empty() || CSD.limit_Move <= 0) {
        Tell(fmt::format("Saved. Its goals and moves are still to be set in {}.txt.", m_Stage));
    } else {
        Tell("Saved.");
    }
    return true;
}

bool EditorManager::AdoptFileSettings() {
    try {
        if (const auto stored = ReadStage(FilePath())) {
            CopyBoard(CSD, *stored);
            CSD = *stored;
        }
        return true;
    } catch (const std::runtime_error& error) {
        Warn(DamageReport(error));
        return false;
    }
}

bool EditorManager::Write(const Stage& stage) {
    if (m_damage.empty() && DataManager::SaveStage(m_Stage, stage, m_Set)) return true;
    Warn(m_damage.empty() ? "Not saved: cannot write " + FilePath() : m_damage);
    return false;
}

void EditorManager::NewStage() {
    const Stage blank = BlankStage();
    // `AdoptFileSettings` serves here to stop at an unreadable file; what it takes over is dropped
    // with the old stage. `CSD` becomes blank after the write, so a failure keeps the board.
    if (!AdoptFileSettings() || !Write(blank)) return;
    CSD = blank;
    ShowStage();
    Tell("A new stage.");
}

void EditorManager::PlayGame() {
    // `SaveStage` also returns true for a stage with faults, hence the second test.
    if (!SaveStage() || !ValidateStage(CSD).empty()) return;
    DataManager::ServeStage(m_Stage, CSD);
    DataManager::ServePieceTables(m_Set);
    Application::Current().LoadScene("Threematch");
}

void EditorManager::Tell(const std::string& message) {
    m_status->SetText(message);
    // Set each time, as an earlier warning may have left its colour.
    m_status->color = kWhite;
}

void EditorManager::Warn(const std::string& message) {
    Log::Warning("{}: {}", FilePath(), message);
    m_status->SetText(message);
    m_status->color = kWarningColor;
}

}  // namespace marzipan
