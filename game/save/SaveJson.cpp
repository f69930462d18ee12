/*
 * Holds the parts of the save format that need no templates: dates, escaped text, error paths and
 * big numbers. Writer::Write and Reader::Read in the header call in here for those kinds. Dates go
 * out with the local offset and come back shifted to the reader's offset. A misfit either throws
 * SaveFault through Mismatch or is noted by Mend, with its place taken from the path that Reader
 * keeps as it descends.
 */
#include "game/save/SaveJson.h"

#include <fmt/format.h>

namespace save_json {
namespace {

// Control characters, quotes and backslashes, looked up rather than compared: the record is written
// every second, a character at a time.
constexpr std::array<bool, 256> kEscaped = [] {
    // Bytes from 0x80 up stay false, so UTF-8 text passes through unchanged.
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 0x20; ++c) escaped[c] = true;
    escaped['"'] = escaped['\\'] = true;
    return escaped;
}();

constexpr std::int64_t kTicksPerMinute = 60 * engine::TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMinutesPerHour = 60;

std::string OffsetText(engine::TimeSpan offset) {
    const std::int64_t minutes = offset.Ticks() / kTicksPerMinute;
    // The sign is written apart from the digits, or an offset of -30 minutes would lose it in its
    // zero hours. For example, -210 gives "-03:30".
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / kMinutesPerHour,
                       magnitude % kMinutesPerHour);
}

// "+hh:mm", "-hh:mm" or "Z" at the end of a date; nullopt when there is none.
std::optional<engine::TimeSpan> TakeOffset(std::string_view& text) {
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
        return engine::TimeSpan{};
    }
    constexpr std::size_t kOffsetLength = 6;
    if (text.size() < kOffsetLength) return std::nullopt;
    std::string_view tail = text.substr(text.size() - kOffsetLength);
    // The colon test keeps a bare date whole: "2024-05-06" ends in "-05-06", which starts like an
    // offset but has '-' where the colon belongs.
    if ((tail[0] != '+' && tail[0] != '-') || tail[3] != ':') return std::nullopt;
    int hours = 0, minutes = 0;
    auto hoursEnd = std::from_chars(tail.data() + 1, tail.data() + 3, hours);
    auto minutesEnd = std::from_chars(tail.data() + 4, tail.data() + 6, minutes);
    // Both digits of each pair must be consumed. The text is shortened only after this check, so a
    // failed match leaves it as it was.
    if (hoursEnd.ptr != tail.data() + 3 || minutesEnd.ptr != tail.data() + 6) return std::nullopt;
    text.remove_suffix(kOffsetLength);
    const std::int64_t ticks = (hours * kMinutesPerHour + minutes) * kTicksPerMinute;
    return engine::TimeSpan(tail[0] == '-' ? -ticks : ticks);
}

}  // namespace

std::string WriteDate(engine::DateTime date, engine::TimeSpan offset) {
    std::string text = date.ToIso();
    // A time on a whole second gets seven zeros as its fraction, and they must go in before the
    // offset.
    if (date.Ticks() % engine::TimeSpan::kTicksPerSecond == 0) text += ".0000000";
    return text + OffsetText(offset);
}

std::optional<engine::DateTime> ReadDate(std::string_view text, engine::TimeSpan offset) {
    // The offset comes off first, so ParseIso sees only the date and time. A date without an
    // offset is taken as local already.
    std::optional<engine::TimeSpan> written = TakeOffset(text);
    std::optional<engine::DateTime> date = engine::DateTime::ParseIso(text);
    if (!date) return std::nullopt;
    // Written in another time zone: the same instant in this one. The earliest date stays as it is.
    if (written && date->Ticks() > 0) {
        // A date written as 10:00 at +02:00 and read at +05:00 moves by three hours to 13:00. The
        // result is held at zero ticks or above, since a move west could take a very early date
        // below that.
        std::int64_t moved = date->Ticks() + (offset - *written).Ticks();
        return engine::DateTime(std::max<std::int64_t>(moved, 0));
    }
    return date;
}

// Runs of characters that need no escape go in whole: the record is mostly such text.
void Writer::Text(std::string_view text) {
    out_ += '"';
    // Start of the run not yet copied. For a"b the quote at index 1 sends out a, then the escape,
    // and the run restarts at 2; the append after the loop adds b.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the cast, a byte above 0x7f could turn negative where char is signed and index
        // outside the table.
        const auto c = static_cast<unsigned char>(text[i]);
        if (!kEscaped[c]) continue;
        out_.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default: out_ += fmt::format("\\u{:04x}", c);
        }
    }
    out_.append(text.substr(plain));
    out_ += '"';
}

void Reader::Mismatch(std::string_view expected, const boost::json::value& found) const {
    // Indexed by boost::json::kind, so the order must match that enum; its signed, unsigned and
    // floating kinds all read as "number".
    static constexpr std::string_view kKinds[] = {"null",   "true or false", "number", "number",
                                                  "number", "text",          "list",   "object"};
    Fail("expected " + std::string(expected) + ", found " +
         std::string(kKinds[static_cast<int>(found.kind())]));
}

std::string Reader::PathText() const {
    std::string text;
    for (const std::string& segment : path_) {
        // List indexes attach without a dot: the segments Items, [2] and Level give
        // "Items[2].Level".
        if (!text.empty() && segment.front() != '[') text += '.';
        text += segment;
    }
    return text;
}

// Takes well-formed text or a plain non-negative integer, which goes through its decimal digits so
// that none are lost. Anything else, such as -5 or 1.5, leaves the target alone and is reported as
// mended instead of failing the load.
void Reader::ReadBigNumber(const boost::json::value& json, TQ_BigNumber& target) {
    if (json.is_string() && TQ_BigNumber::IsWellFormed(json.get_string())) {
        target = std::string_view(json.get_string());
    } else if (json.is_int64() && json.get_int64() >= 0) {
        target = std::to_string(json.get_int64());
    } else if (json.is_uint64()) {
        target = std::to_string(json.get_uint64());
    } else {
        Mend();
    }
}

}  // namespace save_json
