/*
 * Turns a date-time into ISO text with the local zone offset and back, so that a time stored in
 * one zone reads as the same moment in another. DateText appends the offset; ParseDateText strips
 * it and shifts the time by the difference to today's offset.
 */
#include <charconv>

#include "framework/save/SaveFields.h"

#include "engine/core/world.h"

namespace Lumo::save_json {

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * engine::TimeSpan::kTicksPerSecond;

// Today's offset of local time from universal time, to the minute.
engine::TimeSpan LocalOffset() {
    const engine::Clock& clock = engine::CurrentWorld().GetClock();
    const std::int64_t ticks = (clock.LocalNow() - clock.UtcNow()).Ticks();
    // Rounding to the nearest minute absorbs the moment between the two clock reads: 7 h 59 min
    // 59.9 s gives 480 minutes. The half minute is added away from zero because integer division
    // cuts towards it.
    const std::int64_t minutes =
        (ticks + (ticks >= 0 ? kTicksPerMinute / 2 : -kTicksPerMinute / 2)) / kTicksPerMinute;
    return engine::TimeSpan(minutes * kTicksPerMinute);
}

// "+hh:mm", "-hh:mm" or "Z" at the end of the text; nullopt when there is none or it is malformed.
std::optional<engine::TimeSpan> TrailingOffset(std::string_view& text) {
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
        return engine::TimeSpan{};
    }
    constexpr std::size_t kOffsetLength = 6;
    if (text.size() <= kOffsetLength) return std::nullopt;
    const std::string_view offset = text.substr(text.size() - kOffsetLength);
    // A bare date such as 2024-01-15 ends in -01-15 and fails here for want of a colon, so its
    // text is left whole.
    if ((offset[0] != '+' && offset[0] != '-') || offset[3] != ':') return std::nullopt;
    int hours = 0, minutes = 0;
    if (std::from_chars(offset.data() + 1, offset.data() + 3, hours).ec != std::errc() ||
        std::from_chars(offset.data() + 4, offset.data() + 6, minutes).ec != std::errc()) {
        return std::nullopt;
    }
    text.remove_suffix(kOffsetLength);
    const engine::TimeSpan span = engine::TimeSpan::FromMinutes(hours * 60 + minutes);
    return offset[0] == '-' ? engine::TimeSpan(-span.Ticks()) : span;
}

}  // namespace

std::string DateText(engine::DateTime time) {
    // The earliest date-time stands for "never", and carries no zone.
    if (time == engine::DateTime::MinValue()) return time.ToIso();
    const engine::TimeSpan offset = LocalOffset();
    const std::int64_t minutes = offset.Ticks() / kTicksPerMinute;
    // The sign is written apart from the digits: -330 minutes gives -05:30 and -30 gives -00:30.
    const std::int64_t whole = minutes < 0 ? -minutes : minutes;
    return fmt::format("{}{}{:02}:{:02}", time.ToIso(), minutes < 0 ? '-' : '+', whole / 60, whole % 60);
}

bool ParseDateText(std::string_view text, engine::DateTime& time) {
    const std::optional<engine::TimeSpan> stored = TrailingOffset(text);
    const std::optional<engine::DateTime> parsed = engine::DateTime::ParseIso(text);
    if (!parsed) return false;
    time = *parsed;
    // 12:00+02:00 read where the offset is +09:00 becomes 19:00. Text without an offset is taken
    // as written.
    if (stored && *parsed != engine::DateTime::MinValue()) time = parsed->Add(LocalOffset() - *stored);
    return true;
}

}  // namespace Lumo::save_json
