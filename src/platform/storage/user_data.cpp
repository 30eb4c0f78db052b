/*
 * Keeps small named files either in a folder or in a map in memory, and opens the preferences in
 * the same mode. The current folder is the switch: while it is empty, reads and writes go to the
 * map. Opening a folder does not carry over files written to memory before.
 */
#include "platform/storage/user_data.h"

#include <filesystem>
#include <map>
#include <utility>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/system/device.h"

namespace marzipan::UserData {
namespace {

std::string currentFolder;
std::map<std::string, std::string, std::less<>> memoryFiles;

/// A name with a slash could lead out of the folder.
bool IsPlain(std::string_view name) {
    return name.find('/') == name.npos;
}

std::string PathOf(std::string_view name) {
    return currentFolder + "/" + std::string(name);
}

}  // namespace

std::string DefaultFolder() {
    const std::string dataHome = Device::Environment("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME gives ".local/share" below the home folder, the default of the XDG
    // base directory rules.
    return (dataHome.empty() ? Device::Environment("HOME") + "/.local/share" : dataHome) + "/marzipan";
}

void Open(const std::string& folder) {
    currentFolder = folder;
    std::error_code ignored;  // the preferences report a folder that cannot be used
    std::filesystem::create_directories(folder, ignored);
    Preferences::Open(PathOf("prefs.db"));
}

void OpenInMemory() {
    currentFolder.clear();
    memoryFiles.clear();
    Preferences::OpenInMemory();
}

std::optional<std::string> Read(std::string_view name) {
    if (!IsPlain(name)) return std::nullopt;
    if (!currentFolder.empty()) return ReadFile(PathOf(name));
    const auto file = memoryFiles.find(name);
    return file == memoryFiles.end() ? std::nullopt : std::optional(file->second);
}

bool Write(std::string_view name, std::string_view bytes) {
    if (!IsPlain(name)) return false;
    if (!currentFolder.empty()) return WriteFile(PathOf(name), bytes);
    memoryFiles[std::string(name)] = bytes;
    return true;
}

bool Append(std::string_view name, std::string_view bytes, std::size_t maxSize) {
    if (!IsPlain(name)) return false;
    const std::string oldName = std::string(name) + ".old";
    if (currentFolder.empty()) {
        std::string& file = memoryFiles[std::string(name)];
        // With a limit of 100, a file of 90 bytes takes 10 more, but 20 more move it aside first
        // and begin a new one. There is one old file per name, so each move replaces the last.
        if (file.size() + bytes.size() > maxSize) memoryFiles[oldName] = std::exchange(file, {});
        file += bytes;
        return true;
    }
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(PathOf(name), missing);
    // The error is tested first because a failed `file_size` returns the largest number, which
    // would make the sum meaningless.
    if (!missing && size + bytes.size() > maxSize) std::filesystem::rename(PathOf(name), PathOf(oldName), missing);
    return AppendToFile(PathOf(name), bytes);
}

}  // namespace marzipan::UserData
