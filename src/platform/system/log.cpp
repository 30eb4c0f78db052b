/*
 * Filters each message by level, then passes it to the installed sink or, without one, prints it
 * with a prefix.
 */
#include "platform/system/log.h"

#include <cstdio>

namespace marzipan::Log {
namespace {

Level threshold = Level::Info;

// Never destroyed, so that destructors of other statics may still log.
Sink& CurrentSink() {
    static auto* sink = new Sink;
    return *sink;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (level < threshold) return;
    if (CurrentSink()) return CurrentSink()(level, message);
    // Indexed by `Level`, so the order must match the enumeration.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // The explicit length is needed because a string view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

void SetThreshold(Level level) {
    threshold = level;
}

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace marzipan::Log
