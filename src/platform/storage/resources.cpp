/*
 * Reads packaged resources from below one root folder, looking first in a table of overrides. The
 * root is worked out on first use and then kept.
 */
#include "platform/storage/resources.h"

#include <filesystem>
#include <map>

#include "platform/storage/files.h"

namespace marzipan::Resources {
namespace {

std::string root;
std::map<std::string, std::string, std::less<>> overrides;

}  // namespace

const std::string& Root() {
    // A program at "/opt/game/bin/marzipan" gives "/opt/game/share/marzipan". Setting an empty
    // root makes the next call work it out again.
    if (root.empty()) {
        std::error_code ignored;  // an unknown program leaves a path relative to the working folder
        const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
        root = program.parent_path().parent_path() / "share" / "marzipan";
    }
    return root;
}

void SetRoot(std::string folder) {
    root = std::move(folder);
}

std::string PathOf(std::string_view path) {
    return Root() + "/" + std::string(path);
}

std::optional<std::string> Read(std::string_view path) {
    // Overrides count only here; a path from `PathOf` still leads to the disk.
    if (const auto served = overrides.find(path); served != overrides.end()) return served->second;
    return ReadFile(PathOf(path));
}

void Override(std::string_view path, std::string bytes) {
    overrides[std::string(path)] = std::move(bytes);
}

void ClearOverrides() {
    overrides.clear();
}

}  // namespace marzipan::Resources
