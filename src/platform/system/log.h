#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The engine log: one line a message, on standard error.
namespace marzipan::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Messages below `level` are dropped. Everything is written until this is called.
void SetThreshold(Level level);

/// Sends the messages to `sink` instead; an empty one restores standard error.
void SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace marzipan::Log
