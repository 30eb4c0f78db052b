#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data/piece_tables.h"
#include "core/data/stage.h"
#include "core/data/zip_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"

/// Loads the packaged stages and piece tables, and writes the editor's plain copies of them.
/// A `set` chooses the editor's folder, 0 for "A", 1 for "B"; only one set is packaged, so the loaders ignore it.
namespace marzipan::DataManager {

/// Where the editor's sets lie in a project folder.
inline constexpr std::string_view kStageFolder = "Assets/Data/Stage/";
/// The folder of the editor's sets. The editor puts its project folder in front.
inline std::string Path_Stage{kStageFolder};

/// Null when the stage is missing, damaged or invalid; the last two are logged with their reasons.
std::unique_ptr<Stage> LoadStage(int stage, int set = 0);
/// From now on `LoadStage` reads `csd` under that number, whatever is packaged: a stage on trial.
void ServeStage(int stage, const Stage& csd);
/// Likewise for the editor's copies of the two piece tables, where that set has them.
void ServePieceTables(int set);

/// The editor's file of a stage.
std::string StagePath(int stage, int set);
/// The savers return whether the file was written.
bool SaveStage(int stage, const Stage& csd, int set);

/// Null when the table is missing or damaged. Its totals are ready.
std::unique_ptr<MysteryData> LoadMysteryData(int set = 0);
std::unique_ptr<S_TreeData> LoadSTreeData(int set = 0);
bool SaveMysteryData(const MysteryData& info, int set);
bool SaveSTreeData(const S_TreeData& info, int set);

/// Throws JsonError.
template <class T>
T Deserialize(std::string_view data) {
    return FromJson<T>(data);
}

template <class T>
std::string Serialize(const T& obj) {
    return ToJson(obj);
}

template <class T>
std::unique_ptr<T> DeserializeIfAny(const std::optional<std::string>& data) {
    if (!data) return nullptr;
    return std::make_unique<T>(Deserialize<T>(*data));
}

/// These three give null when there is nothing at `path`, and throw std::runtime_error when it is damaged.
template <class T>
std::unique_ptr<T> LoadFromResourceZip(std::string_view path) {
    return DeserializeIfAny<T>(ZipManager::ReadResource(path));
}

template <class T>
std::unique_ptr<T> LoadFromResource(std::string_view path) {
    return DeserializeIfAny<T>(Resources::Read(path));
}

template <class T>
std::unique_ptr<T> LoadFromFile(const std::string& path) {
    return DeserializeIfAny<T>(ReadFile(path));
}

template <class T>
bool SaveToFile(const std::string& path, const T& obj) {
    return WriteFile(path, std::string(kByteOrderMark) + Serialize(obj));
}

}  // namespace marzipan::DataManager
