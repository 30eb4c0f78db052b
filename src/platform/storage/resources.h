#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The packaged resources, by their path below the resource folder: "Table/Text.zip".
namespace marzipan::Resources {

/// The resource folder: "../share/marzipan" from the running program, unless it has been set.
const std::string& Root();
void SetRoot(std::string folder);

/// Where the resource lies on disk, for libraries that open files themselves.
std::string PathOf(std::string_view path);

/// The resource's bytes, or nothing when there is no such resource.
std::optional<std::string> Read(std::string_view path);

/// Serves `bytes` under `path` from now on, whatever is packaged there.
void Override(std::string_view path, std::string bytes);
void ClearOverrides();

}  // namespace marzipan::Resources
