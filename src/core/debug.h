#pragma once

#include <exception>
#include <string_view>

#include "platform/system/log.h"

/// The game's own diagnostics. Each level reaches the engine log only while its switch is on.
namespace marzipan::Util::Debug {

inline bool bLog = false;
inline bool bLogWarning = false;
inline bool bLogError = false;
inline bool bLogException = false;

inline void Log(std::string_view message) {
    if (bLog) Log::Write(Log::Level::Info, message);
}

inline void LogWarning(std::string_view message) {
    if (bLogWarning) Log::Write(Log::Level::Warning, message);
}

inline void LogError(std::string_view message) {
    if (bLogError) Log::Write(Log::Level::Error, message);
}

inline void LogException(const std::exception& exception) {
    if (bLogException) Log::Write(Log::Level::Error, exception.what());
}

}  // namespace marzipan::Util::Debug
