#pragma once
// The engine's console: lines go to standard error and into a bounded record that tests and the
// playtest driver read (a console error fails a monkey run).
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct ConsoleLine {
    LogLevel level;
    std::string text;
};

class Console {
public:
    static constexpr std::size_t kKeptLines = 512;

    void Log(std::string_view text) { Write(LogLevel::Info, text); }
    void Warn(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    const std::deque<ConsoleLine>& Lines() const { return lines_; }
    std::size_t ErrorCount() const { return errors_; }
    void SetEcho(bool echo) { echo_ = echo; }
    void Clear();

private:
    std::deque<ConsoleLine> lines_;
    std::size_t errors_ = 0;
    bool echo_ = true;
};

// The current world's console (or a process-wide one when no world exists).
Console& GetConsole();
inline void Log(std::string_view text) {
    GetConsole().Log(text);
}
inline void LogWarning(std::string_view text) {
    GetConsole().Warn(text);
}
inline void LogError(std::string_view text) {
    GetConsole().Error(text);
}

}  // namespace engine
