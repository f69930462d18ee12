/*
 * Echoes lines to standard error unless told not to, keeps the latest in a bounded queue, and
 * picks the console that the free logging functions write to.
 */
#include "engine/core/console.h"

#include <cstdio>

#include "engine/core/world.h"

namespace engine {

namespace {

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
    // A string_view need not end in a zero byte, so its length is passed along.
    if (echo_) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // Counted apart from the lines, so errors that have dropped out of the queue still show.
    if (level == LogLevel::Error) ++errors_;
    lines_.push_back({level, std::string(text)});
    if (lines_.size() > kKeptLines) lines_.pop_front();
}

void Console::Clear() {
    lines_.clear();
    errors_ = 0;
}

Console& GetConsole() {
    if (World* world = World::Current()) return world->GetConsole();
    // Before the first world and after the last: boot messages and shutdown.
    static Console outside;
    return outside;
}

}  // namespace engine
