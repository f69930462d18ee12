/*
 * Parses a line-based text description of a sound, either an effect made of layers or a score of
 * instruments, patterns and tracks. FileReader goes through the lines once and keeps pointers to
 * the sound, layer and pattern being filled, so a line's meaning depends on those above it. Layer
 * keys are looked up in a table of handlers, bar lines are parsed into timed notes, and what
 * remains is taken as a setting of the whole file. Names are resolved after the last line, so a
 * track may use a pattern defined further down. Errors are thrown as SoundFileError, and those
 * found while parsing carry the line number.
 */
#include "SoundFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace audio {

namespace {

constexpr double kAccent = 1.3;  // a note marked '!'
constexpr double kSoft = 0.5;    // a note marked '?'
constexpr double kBeatNote = 4;  // a beat is a quarter note

// One line split at whitespace. The line number travels along so that a handler can report where a
// bad value stands.
struct Statement {
    int line = 0;
    std::string keyword;
    std::vector<std::string> args;
};

// Checked access to a statement's values. Handlers go through it instead of indexing args
// themselves, so a missing or malformed value ends in Fail rather than in a read past the end.
class Reader {
public:
    explicit Reader(std::string name) : name_(std::move(name)) {}

    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw SoundFileError(name_ + ":" + std::to_string(line) + ": " + message);
    }

    double Number(const Statement& s, std::size_t index) const {
        if (index >= s.args.size()) Fail(s.line, "'" + s.keyword + "' needs more values");
        const std::string& text = s.args[index];
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up, so "12hz" is refused instead of being read as 12.
        if (error != std::errc{} || end != text.data() + text.size()) {
            Fail(s.line, "'" + text + "' is not a number");
        }
        return value;
    }

    const std::string& Word(const Statement& s, std::size_t index) const {
        if (index >= s.args.size()) Fail(s.line, "'" + s.keyword + "' needs more values");
        return s.args[index];
    }

    void Count(const Statement& s, std::size_t least, std::size_t most) const {
        if (s.args.size() < least || s.args.size() > most) {
            Fail(s.line, "'" + s.keyword + "' takes " + std::to_string(least) +
                             (most > least ? " to " + std::to_string(most) : "") + " values");
        }
    }

    // The optional "WORD value" pairs after the first `from` values, as in "lowpass 800 to 200 q 2".
    std::map<std::string, double> Options(const Statement& s, std::size_t from,
                                          std::initializer_list<const char*> allowed) const {
        std::map<std::string, double> options;
        // Steps through key and value together. A key at the end of the line has no value at i +
        // 1, which Number reports; a key given twice keeps its last value.
        for (std::size_t i = from; i < s.args.size(); i += 2) {
            const std::string& key = s.args[i];
            if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) ==
                allowed.end()) {
                Fail(s.line, "'" + s.keyword + "' has no option '" + key + "'");
            }
            options[key] = Number(s, i + 1);
        }
        return options;
    }

private:
    std::string name_;
};

using LayerKey = std::function<void(const Reader&, const Statement&, Layer&)>;

// Returns the wave and, for a pulse, also stores its width in the layer. "wave pulse 0.25" needs
// both values, while "wave sine" takes no second one.
Wave ReadWave(const Reader& reader, const Statement& s, Layer& layer) {
    static const std::unordered_map<std::string, Wave> kWaves = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"pulse", Wave::Pulse},       {"noise", Wave::Noise}};
    const auto found = kWaves.find(reader.Word(s, 0));
    if (found == kWaves.end()) reader.Fail(s.line, "no wave is called '" + s.args[0] + "'");
    reader.Count(s, found->second == Wave::Pulse ? 2 : 1, found->second == Wave::Pulse ? 2 : 1);
    if (found->second == Wave::Pulse) layer.pulseWidth = reader.Number(s, 1);
    return found->second;
}

// A layer has a single filter, so a second filter key replaces the kind and cutoffs of the first;
// q survives unless it is given again.
void ReadFilter(const Reader& reader, const Statement& s, Layer& layer, FilterKind kind) {
    layer.filter.kind = kind;
    layer.filter.cutoff = reader.Number(s, 0);
    const auto options = reader.Options(s, 1, {"to", "q"});
    // Without "to" the end has to follow the start: "lowpass 300" would otherwise glide from 300
    // Hz to the default of 1000 Hz.
    layer.filter.cutoffEnd = options.contains("to") ? options.at("to") : layer.filter.cutoff;
    if (options.contains("q")) layer.filter.q = options.at("q");
}

// One simple key: a fixed number of values stored in the named fields.
LayerKey Values(std::vector<double Layer::*> fields) {
    // The list is captured by copy because the returned handler outlives the parameter. Values are
    // stored in the order of the fields, so "vibrato 5 0.3" sets the rate to 5 and the depth to
    // 0.3.
    return [fields](const Reader& reader, const Statement& s, Layer& layer) {
        reader.Count(s, fields.size(), fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) layer.*fields[i] = reader.Number(s, i);
    };
}

// Maps a keyword to the code that stores its values. The table is built on the first call and
// shared from then on; a new key of plain numbers needs just one more Values entry.
const std::unordered_map<std::string, LayerKey>& LayerKeys() {
    static const std::unordered_map<std::string, LayerKey> keys = {
        {"wave", [](const Reader& r, const Statement& s, Layer& l) { l.wave = ReadWave(r, s, l); }},
        {"freq", Values({&Layer::freq})},
        {"transpose", Values({&Layer::transpose})},
        {"attack", Values({&Layer::attack})},
        {"decay", Values({&Layer::decay})},
        {"sustain", Values({&Layer::sustain})},
        {"length", Values({&Layer::length})},
        {"release", Values({&Layer::release})},
        {"at", Values({&Layer::at})},
        {"gain", Values({&Layer::gainDb})},
        {"drive", Values({&Layer::drive})},
        {"send", Values({&Layer::send})},
        {"vibrato", Values({&Layer::vibratoRate, &Layer::vibratoDepth})},
        {"tremolo", Values({&Layer::tremoloRate, &Layer::tremoloDepth})},
        {"sweep",
         [](const Reader& r, const Statement& s, Layer& l) {
             l.sweep = r.Number(s, 0);
             const auto options = r.Options(s, 1, {"over"});
             if (options.contains("over")) l.sweepTime = options.at("over");
         }},
        {"fm",
         [](const Reader& r, const Statement& s, Layer& l) {
             l.fmRatio = r.Number(s, 0);
             // Both ends are set first, so the index stays constant over the voice unless "to"
             // moves its end.
             l.fmIndex = l.fmIndexEnd = r.Number(s, 1);
             const auto options = r.Options(s, 2, {"to"});
             if (options.contains("to")) l.fmIndexEnd = options.at("to");
         }},
        {"lowpass",
         [](const Reader& r, const Statement& s, Layer& l) { ReadFilter(r, s, l, FilterKind::Lowpass); }},
        {"highpass",
         [](const Reader& r, const Statement& s, Layer& l) { ReadFilter(r, s, l, FilterKind::Highpass); }},
        {"bandpass",
         [](const Reader& r, const Statement& s, Layer& l) { ReadFilter(r, s, l, FilterKind::Bandpass); }},
        {"repeat",
         [](const Reader& r, const Statement& s, Layer& l) {
             l.repeat.count = static_cast<int>(r.Number(s, 0));
             const auto options = r.Options(s, 1, {"every", "step", "jitter", "fade"});
             if (!options.contains("every")) r.Fail(s.line, "'repeat' needs 'every'");
             l.repeat.every = options.at("every");
             if (options.contains("step")) l.repeat.step = options.at("step");
             if (options.contains("jitter")) l.repeat.jitter = options.at("jitter");
             if (options.contains("fade")) l.repeat.fadeDb = options.at("fade");
             // Tested after the conversion to int, which drops the fraction: a count of 0.5 has
             // become 0 and is refused.
             if (l.repeat.count < 1) r.Fail(s.line, "'repeat' needs a count of 1 or more");
         }},
    };
    return keys;
}

double NoteFrequency(int semitone, int octave) {
    constexpr int kMidiA4 = 69;
    constexpr double kHzA4 = 440;
    // MIDI numbering, with c4 at 60 and a4 at 69. For c4 that is 12 * 5 + 0 = 60, nine semitones
    // below a4, so 440 * 2^(-9/12), about 261.6 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return kHzA4 * std::exp2((midi - kMidiA4) / 12.0);
}

// "c4", "f#5", "bb3": the pitch letter, an optional sharp or flat, and the octave.
std::optional<double> ReadPitch(std::string_view text) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a to g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') return std::nullopt;
    int semitone = kSemitones[text[0] - 'a'];
    std::size_t next = 1;
    if (text[1] == '#' || (text[1] == 'b' && text.size() > 2)) {
        // The octave belongs to the letter, not to the resulting pitch: "cb4" gives semitone -1
        // and note 59, the same as "b3".
        semitone += text[1] == '#' ? 1 : -1;
        next = 2;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(text.data() + next, text.data() + text.size(), octave);
    // Text left over after the octave makes the pitch invalid, as does a missing octave.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return NoteFrequency(semitone, octave);
}

// Holds the state of one pass over one file. sound_ starts out pointing into the object's own
// file_, so a copied or moved reader would still point into the old one. Read moves the result
// out, so an object serves for a single file.
class FileReader {
public:
    explicit FileReader(const std::filesystem::path& path) : reader_(path.filename().string()) {}

    SoundFile Read(std::istream& in) {
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) ReadLine(line, text);
        Check();
        return std::move(file_);
    }

private:
    void ReadLine(int line, std::string text) {
        if (const std::size_t comment = text.find('#'); comment != std::string::npos) {
            // A sharp inside a note ("f#4") is not a comment: comments start at the line or after a space.
            std::size_t start = comment;
            // Moves from one '#' to the next until one stands at the start or after a blank. In "|
            // f#4 g4 # end" the first follows 'f' and is passed over, and the second cuts the
            // line. A '#' straight after '|' does not start a comment either.
            while (start != std::string::npos && start > 0 && text[start - 1] != ' ' &&
                   text[start - 1] != '\t') {
                start = text.find('#', start + 1);
            }
            if (start != std::string::npos) text.erase(start);
        }
        std::istringstream words(text);
        Statement s{line, {}, {}};
        // Blank and comment lines leave here before pattern_ is cleared, so they may stand between
        // the bar lines of a pattern.
        if (!(words >> s.keyword)) return;
        // Bar lines get the text itself, not the split words, because '|' need not have spaces
        // around it.
        if (s.keyword.front() == '|') {
            ReadBars(line, text);
            return;
        }
        // Any other statement closes the open pattern; a bar line after it fails until a new
        // "pattern" is given.
        pattern_ = nullptr;
        for (std::string word; words >> word;) s.args.push_back(word);
        ReadStatement(s);
    }

    void ReadStatement(const Statement& s) {
        if (s.keyword == "layer") {
            reader_.Count(s, 0, 0);
            sound_->layers.emplace_back();
            // Taken afresh after each emplace_back, since growing the vector can move the earlier
            // layers.
            layer_ = &sound_->layers.back();
        } else if (s.keyword == "instrument") {
            reader_.Count(s, 1, 1);
            if (file_.instruments.contains(s.args[0]))
                reader_.Fail(s.line, "instrument '" + s.args[0] + "' is defined twice");
            sound_ = &file_.instruments[s.args[0]];
            // Until the instrument has a "layer" of its own, layer keys must fail instead of
            // changing the last layer of the sound before it.
            layer_ = nullptr;
        } else if (s.keyword == "pattern") {
            reader_.Count(s, 2, 2);
            if (file_.patterns.contains(s.args[0]))
                reader_.Fail(s.line, "pattern '" + s.args[0] + "' is defined twice");
            pattern_ = &file_.patterns[s.args[0]];
            pattern_->instrument = s.args[1];
            // Check finds a missing instrument after the last line has been read, and needs this
            // line for its message.
            patternLine_[s.args[0]] = s.line;
            // The first note of a pattern counts as a quarter unless it says otherwise, whatever
            // length the previous pattern ended on.
            noteBeats_ = 1;
        } else if (s.keyword == "track") {
            ReadTrack(s);
        } else if (s.keyword == "legato" && sound_ != &file_.effect) {
            reader_.Count(s, 1, 1);
            sound_->legato = reader_.Number(s, 0);
        } else if (const auto key = LayerKeys().find(s.keyword); key != LayerKeys().end()) {
            if (layer_ == nullptr)
                reader_.Fail(s.line, "'" + s.keyword + "' belongs to a layer: write 'layer' first");
            key->second(reader_, s, *layer_);
        } else {
            ReadSetting(s);
        }
    }

    void ReadSetting(const Statement& s) {
        // Settings are accepted while no layer or instrument has begun. sound_ does not return to
        // the effect once an instrument is open, so from then on this refuses every setting.
        if (sound_ != &file_.effect || layer_ != nullptr) {
            reader_.Fail(s.line,
                         "'" + s.keyword + "' is not a layer key, and settings of the whole file come first");
        }
        if (s.keyword == "peak") {
            reader_.Count(s, 1, 1);
            file_.peakDb = reader_.Number(s, 0);
        } else if (s.keyword == "delay") {
            reader_.Count(s, 2, 2);
            file_.delayTime = reader_.Number(s, 0);
            file_.delayFeedback = reader_.Number(s, 1);
        } else if (s.keyword == "seed") {
            reader_.Count(s, 1, 1);
            file_.seed = static_cast<std::uint64_t>(reader_.Number(s, 0));
        } else if (s.keyword == "tempo") {
            reader_.Count(s, 1, 1);
            file_.tempo = reader_.Number(s, 0);
        } else if (s.keyword == "bars") {
            reader_.Count(s, 1, 1);
            file_.bars = static_cast<int>(reader_.Number(s, 0));
        } else if (s.keyword == "beats") {
            reader_.Count(s, 1, 1);
            // Has to stand above the first bar line, because ReadBars measures bars against the
            // value known at that moment.
            file_.beatsPerBar = static_cast<int>(reader_.Number(s, 0));
        } else {
            reader_.Fail(s.line, "unknown key '" + s.keyword + "'");
        }
    }

    // "| e5/8 g5 c6/4 | ..." : each bar between bars must hold exactly one bar of beats.
    void ReadBars(int line, const std::string& text) {
        if (pattern_ == nullptr) reader_.Fail(line, "notes belong to a pattern: write 'pattern' first");
        std::istringstream bars(text);
        for (std::string bar; std::getline(bars, bar, '|');) {
            std::istringstream tokens(bar);
            double beats = 0;
            bool any = false;
            // The third argument is the note's start counted from the beginning of the pattern:
            // the bars already accepted plus what this bar holds so far.
            for (std::string token; tokens >> token; any = true)
                beats += ReadNote(line, token, pattern_->beats + beats);
            // The pieces before the first '|' and after the last one are empty and are skipped. An
            // empty bar is therefore no silence; four beats of it are written "r/1".
            if (!any) continue;
            // In "e5/8 g5 c6/4" the g5 inherits the eighth, so the bar holds 0.5 + 0.5 + 1 = 2
            // beats and passes if beatsPerBar is 2.
            if (std::abs(beats - file_.beatsPerBar) > 1e-9) {
                reader_.Fail(line, "a bar holds " + FormatBeats(beats) + " beats, not " +
                                       std::to_string(file_.beatsPerBar));
            }
            // Added once the bar has passed, so a pattern may run over several lines and its
            // length is their sum.
            pattern_->beats += beats;
        }
    }

    // One note: "e5/8", "c4+e4+g4/2.", "x/16!", "r"; a note without a length keeps the last one.
    double ReadNote(int line, const std::string& token, double beat) {
        std::string_view text = token;
        double velocity = 1;
        // The accent mark comes last in a token, so it is taken off before the length is read:
        // "x/16!" leaves "x/16".
        if (text.back() == '!' || text.back() == '?') {
            velocity = text.back() == '!' ? kAccent : kSoft;
            text.remove_suffix(1);
        }
        const std::size_t slash = text.find('/');
        // The length is kept in a member, so it carries over to later notes, bars and lines of the
        // pattern. A rest changes it too.
        if (slash != std::string_view::npos) noteBeats_ = ReadLength(line, text.substr(slash + 1));
        const std::string_view pitches = text.substr(0, slash);
        // A rest stores no note and merely moves the time on by its length.
        if (pitches == "r") return noteBeats_;
        Note note{beat, noteBeats_, {}, velocity};
        // "x" leaves freqs empty, which makes the renderer play each layer at its own frequency.
        if (pitches != "x") {
            // The <= lets a trailing '+' produce one more, empty pitch that ReadPitch rejects, so
            // "c4+" is an error. For "c4+e4" start goes 0, 3, 6 and the loop ends.
            for (std::size_t start = 0; start <= pitches.size();) {
                const std::size_t plus = std::min(pitches.find('+', start), pitches.size());
                const auto freq = ReadPitch(pitches.substr(start, plus - start));
                if (!freq) reader_.Fail(line, "'" + token + "' is not a note");
                note.freqs.push_back(*freq);
                start = plus + 1;
            }
        }
        pattern_->notes.push_back(std::move(note));
        return noteBeats_;
    }

    // "8" is an eighth note, "4." a dotted quarter.
    double ReadLength(int line, std::string_view text) {
        const bool dotted = !text.empty() && text.back() == '.';
        if (dotted) text.remove_suffix(1);
        int division = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), division);
        // A power of two has a single bit set, so ANDing it with itself minus one gives 0: 8 & 7
        // is 0, but 6 & 5 is 4 and is refused.
        if (error != std::errc{} || end != text.data() + text.size() || division <= 0 ||
            (division & (division - 1)) != 0) {
            reader_.Fail(line, "'" + std::string(text) + "' is not a note length (1, 2, 4, 8, 16 or 32)");
        }
        // In beats: "8" gives 4 / 8 = 0.5, and "4." gives 1 * 1.5 = 1.5.
        return kBeatNote / division * (dotted ? 1.5 : 1);
    }

    // "track intro verse*2 -*4": patterns in order, '*N' repeats, '-' is a silent bar.
    void ReadTrack(const Statement& s) {
        Track track{s.line, {}};
        for (const std::string& item : s.args) {
            const std::size_t star = item.find('*');
            const std::string name = item.substr(0, star);
            int times = 1;
            if (star != std::string::npos) {
                const auto [end, error] =
                    std::from_chars(item.data() + star + 1, item.data() + item.size(), times);
                if (error != std::errc{} || end != item.data() + item.size() || times < 1) {
                    reader_.Fail(s.line, "'" + item + "' does not say how many times");
                }
            }
            // Repeats are written out, so "verse*2 -*4" becomes two entries of "verse" and four of
            // "-". An entry may span several bars, since a pattern counts with its full length.
            // Names are looked up later, in CheckTrack.
            track.bars.insert(track.bars.end(), static_cast<std::size_t>(times), name);
        }
        file_.tracks.push_back(std::move(track));
    }

    void Check() {
        // An effect needs its layers checked and nothing more; the rest concerns scores.
        if (!file_.IsScore()) {
            CheckLayers(file_.effect, "the recipe");
            return;
        }
        // Render divides by the tempo, and takes the length of the loop from the bars.
        if (file_.tempo <= 0) reader_.Fail(0, "a score needs a tempo");
        if (file_.bars <= 0) reader_.Fail(0, "a score needs its length in bars");
        for (const auto& [name, pattern] : file_.patterns) {
            // The renderer looks instruments up with at(), which would throw without naming the
            // line.
            if (!file_.instruments.contains(pattern.instrument)) {
                reader_.Fail(patternLine_[name], "pattern '" + name + "' plays '" + pattern.instrument +
                                                     "', which is not an instrument");
            }
        }
        for (const auto& [name, instrument] : file_.instruments)
            CheckLayers(instrument, "instrument '" + name + "'");
        for (const Track& track : file_.tracks) CheckTrack(track);
    }

    void CheckLayers(const Sound& sound, const std::string& what) const {
        if (sound.layers.empty()) reader_.Fail(0, what + " has no layer");
        // Compared by address to tell the effect from an instrument, whose layers are held by the
        // length of their notes and need neither value.
        if (&sound != &file_.effect) return;
        // An effect's layer is held for its length, or until it has decayed; with neither it
        // would end as soon as it began.
        for (std::size_t i = 0; i < sound.layers.size(); ++i) {
            if (sound.layers[i].decay <= 0 && sound.layers[i].length <= 0) {
                reader_.Fail(0,
                             "layer " + std::to_string(i + 1) + " of " + what + " needs a decay or a length");
            }
        }
    }

    // Each track has to fill the score exactly: 8 bars of 4 beats want 32, silent bars included. A
    // longer one would have its surplus folded back onto the start of the loop by the renderer.
    void CheckTrack(const Track& track) {
        double beats = 0;
        for (const std::string& name : track.bars) {
            if (name == "-") {
                beats += file_.beatsPerBar;
                continue;
            }
            const auto found = file_.patterns.find(name);
            if (found == file_.patterns.end())
                reader_.Fail(track.line, "no pattern is called '" + name + "'");
            beats += found->second.beats;
        }
        const double wanted = static_cast<double>(file_.bars) * file_.beatsPerBar;
        if (std::abs(beats - wanted) > 1e-9) {
            reader_.Fail(track.line, "the track lasts " + FormatBeats(beats) + " beats, not the " +
                                         FormatBeats(wanted) + " of " + std::to_string(file_.bars) + " bars");
        }
    }

    static std::string FormatBeats(double beats) {
        std::ostringstream text;
        // A stream prints 3.5 where std::to_string would print 3.500000.
        text << beats;
        return text.str();
    }

    Reader reader_;
    SoundFile file_;
    // With no "instrument" line, layers go to the effect.
    Sound* sound_ = &file_.effect;
    Layer* layer_ = nullptr;
    Pattern* pattern_ = nullptr;
    double noteBeats_ = 1;
    std::map<std::string, int> patternLine_;
};

}  // namespace

SoundFile ReadSoundFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    // This message carries the full path, while those from parsing show the file name alone.
    if (!in) throw SoundFileError(path.string() + ": cannot be read");
    return FileReader(path).Read(in);
}

}  // namespace audio
