#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the player's data is kept: the preferences and the files of the local services. Until `Open` is called
/// everything is held in memory and nothing is kept.
namespace marzipan::UserData {

/// "$XDG_DATA_HOME/marzipan".
std::string DefaultFolder();

/// Keeps the data in `folder`, which is made if need be, and opens the preferences there.
void Open(const std::string& folder);
/// Begins again with an empty store in memory. Preferences that were not flushed are lost.
void OpenInMemory();

/// Small files, by their plain name.
std::optional<std::string> Read(std::string_view name);
/// All or nothing; returns whether the file was written.
bool Write(std::string_view name, std::string_view bytes);
/// Adds to a log file. One that would pass `maxSize` bytes is first moved to "<name>.old".
bool Append(std::string_view name, std::string_view bytes, std::size_t maxSize);

}  // namespace marzipan::UserData
