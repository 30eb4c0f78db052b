/*
 * Finds stages and piece tables by resource name, decodes them, and writes the editor's plain text
 * copies. The serve functions pack content under the same names and password that the loaders use,
 * so a trial stage takes the ordinary path through ZipManager and validation. Loaders turn
 * exceptions into null, and savers report success as a bool.
 */
#include "core/data_manager.h"

#include "core/data/stage_validation.h"
#include "core/debug.h"
#include "platform/storage/zip.h"
#include "platform/system/settings.h"

namespace marzipan::DataManager {
namespace {

std::string StageResource(int stage) {
    return fmt::format("Data/Stage/{}", stage);
}

std::string SetFolder(int set) {
    // Set 1 under the default Path_Stage gives "Assets/Data/Stage/B/".
    return fmt::format("{}{}/", Path_Stage, static_cast<char>('A' + set));
}

void Serve(const std::string& resource, std::string_view text) {
    const std::string password = ZipManager::PasswordOf(Settings::String("zipCode"));
    // The suffix and the password must match what ZipManager::ReadResource uses. The entry's name
    // is free, because reading takes the first entry.
    Resources::Override(resource + ".zip", Zip::Pack("served.txt", text, password));
}

template <class Table>
std::unique_ptr<Table> LoadPieceTable(std::string_view name) {
    try {
        auto table = LoadFromResourceZip<Table>(fmt::format("Data/Stage/Item/{}", name));
        // The totals are not part of what LoadFromResourceZip does, so they are set up here,
        // before any caller sees the table.
        if (table) table->InitTotal();
        return table;
    } catch (const std::runtime_error&) {
        Util::Debug::LogError(fmt::format("{}.txt not exist", name));
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<Stage> LoadStage(int stage, int /*set*/) {
    try {
        auto loaded = LoadFromResourceZip<Stage>(StageResource(stage));
        if (!loaded) return nullptr;
        const auto faults = ValidateStage(*loaded);
        // Every fault is logged before the stage is refused, so one attempt shows them all.
        for (const StageFault& fault : faults) Log::Error("stage {}: {}", stage, fault.ToString());
        return faults.empty() ? std::move(loaded) : nullptr;
    } catch (const std::runtime_error& error) {
        Log::Error("stage {}: {}", stage, error.what());
        return nullptr;
    }
}

void ServeStage(int stage, const Stage& csd) {
    Serve(StageResource(stage), Serialize(csd));
}

void ServePieceTables(int set) {
    for (const std::string table : {"Item/MysteryData", "Item/S_TreeData"}) {
        // A file that the set lacks is skipped, and its resource stays as it was. A byte order
        // mark in the text does no harm, since UnZipText drops it.
        if (const auto text = ReadFile(SetFolder(set) + table + ".txt")) Serve("Data/Stage/" + table, *text);
    }
}

std::string StagePath(int stage, int set) {
    return fmt::format("{}{}.txt", SetFolder(set), stage);
}

bool SaveStage(int stage, const Stage& csd, int set) {
    // Nothing is validated here; a faulty stage can be saved and is refused only by LoadStage.
    return SaveToFile(StagePath(stage, set), csd);
}

std::unique_ptr<MysteryData> LoadMysteryData(int /*set*/) {
    return LoadPieceTable<MysteryData>("MysteryData");
}

std::unique_ptr<S_TreeData> LoadSTreeData(int /*set*/) {
    return LoadPieceTable<S_TreeData>("S_TreeData");
}

bool SaveMysteryData(const MysteryData& info, int set) {
    return SaveToFile(SetFolder(set) + "Item/MysteryData.txt", info);
}

bool SaveSTreeData(const S_TreeData& info, int set) {
    return SaveToFile(SetFolder(set) + "Item/S_TreeData.txt", info);
}

}  // namespace marzipan::DataManager
