/*
 * Turns an effect's JSON text into EffectData, with one EmitterData for each entry of its
 * "emitters" array. Load fetches the text and hands it to Parse, which runs ReadEmitter on the
 * entries in order; the small readers above it deal with the keys that need more than a plain
 * number, flag or string. An absent optional key keeps a default, while a malformed one throws
 * ContentError, which gives up the whole effect and not just the emitter at fault.
 */
#include "engine/particles/effect_data.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/skeleton/json_fields.h"

namespace engine {

namespace json = boost::json;
using content::ContentError;

namespace {

constexpr std::string_view kEffectFolder = "Effects/";

// "[a, b]", or one number for both.
FloatPair ReadPair(const json::object& object, std::string_view key, FloatPair fallback) {
    // Absent and malformed are kept apart: only a missing key gives the fallback. A lone 0.5
    // becomes {0.5, 0.5}, which is a fixed value where the pair is a random range and a constant
    // where it runs over life.
    const auto* found = object.if_contains(key);
    if (!found) return fallback;
    if (!found->is_array()) {
        const double value = content::AsNumber(*found, key);
        return {value, value};
    }
    const auto& pair = found->get_array();
    if (pair.size() != 2) throw ContentError(fmt::format("\"{}\" must be a number or a pair [a, b]", key));
    return {content::AsNumber(pair[0], key), content::AsNumber(pair[1], key)};
}

void ReadColors(const json::object& object, EmitterData& emitter) {
    const auto* found = object.if_contains("color");
    if (!found) return;
    // An array is read as birth and death colours, never as the channels of one colour, so [1, 0,
    // 0] is refused for its length. A single colour fills both ends, and the later blend between
    // them then changes nothing.
    if (!found->is_array()) {
        emitter.startColor = emitter.endColor = content::AsColor(*found, "color");
        return;
    }
    const auto& pair = found->get_array();
    if (pair.size() != 2) throw ContentError("\"color\" must be a colour or a pair [birth, death]");
    emitter.startColor = content::AsColor(pair[0], "color");
    emitter.endColor = content::AsColor(pair[1], "color");
}

BlendMode ReadBlend(const json::object& object) {
    const auto* found = object.if_contains("blend");
    if (!found) return BlendMode::Alpha;
    const std::string name = content::AsString(*found, "blend");
    if (name == "add") return BlendMode::Additive;
    if (name == "alpha") return BlendMode::Alpha;
    // Names match exactly, case included. An unknown one is an error rather than Alpha, so a
    // misspelt "add" does not pass unnoticed.
    throw ContentError(fmt::format("unknown blend \"{}\" (alpha or add)", name));
}

double ReadCircle(const json::object& object) {
    const auto* found = object.if_contains("shape");
    if (!found) return 0;
    const auto& shape = content::AsObject(*found, "shape");
    content::CheckMembers(shape, {"circle"}, "shape");
    // An absent "shape" and an empty one both come to 0, which makes births start at a point.
    const double radius = content::NumberOr(shape, "circle", 0);
    if (radius < 0) throw ContentError("the circle's radius is negative");
    return radius;
}

EmitterData ReadEmitter(const json::value& value, std::size_t index) {
    const std::string owner = fmt::format("emitter {}", index);
    const auto& object = content::AsObject(value, owner);
    // This list and the reads below go together: a new key has to be added to both.
    content::CheckMembers(object,
                          {"sprite", "duration", "loop", "burst", "rate", "life", "speed", "angle", "gravity",
                           "scale", "rotation", "spin", "color", "blend", "shape"},
                          owner);
    EmitterData emitter;
    emitter.sprite = content::AsString(content::Required(object, "sprite", owner), "sprite");
    // Passing the field's own value as the fallback keeps the default in EmitterData alone.
    emitter.duration = content::NumberOr(object, "duration", emitter.duration);
    emitter.loop = content::BoolOr(object, "loop", emitter.loop);
    const double burst = content::NumberOr(object, "burst", 0);
    emitter.rate = content::NumberOr(object, "rate", 0);
    // Tested before burst is cut to a whole number, so -0.5 is refused instead of turning into 0.
    // A duration of 0 is allowed: such an emitter gives its burst and is done, with no births from
    // its rate.
    if (burst < 0 || emitter.rate < 0 || emitter.duration < 0) {
        throw ContentError(owner + " has a negative burst, rate or duration");
    }
    emitter.burst = int(burst);
    emitter.life = ReadPair(object, "life", emitter.life);
    emitter.speed = ReadPair(object, "speed", emitter.speed);
    emitter.angle = ReadPair(object, "angle", emitter.angle);
    emitter.gravity = content::NumberOr(object, "gravity", 0);
    emitter.scale = ReadPair(object, "scale", emitter.scale);
    emitter.rotation = ReadPair(object, "rotation", emitter.rotation);
    emitter.spin = ReadPair(object, "spin", emitter.spin);
    ReadColors(object, emitter);
    emitter.blend = ReadBlend(object);
    emitter.circle = ReadCircle(object);
    return emitter;
}

}  // namespace

std::unique_ptr<EffectData> EffectData::Parse(std::string_view text, std::string_view path) {
    return content::ReportingErrors(path, [&] {
        const json::value document = content::ParseDocument(text);
        const auto& root = content::AsObject(document, "the effect");
        content::CheckMembers(root, {"emitters"}, "the effect");
        const auto& emitters =
            content::AsArray(content::Required(root, "emitters", "the effect"), "emitters");
        // Filled in the order of the file, as the simulation and the sprite list find an emitter
        // by its index here.
        auto data = std::make_unique<EffectData>();
        for (std::size_t i = 0; i < emitters.size(); ++i)
            data->emitters_.push_back(ReadEmitter(emitters[i], i));
        return data;
    });
}

std::unique_ptr<EffectData> EffectData::Load(Assets& assets, std::string_view path) {
    auto text = content::ReadOrReport(assets, path);
    // The view handed to Parse points into `text`, which lives until Parse returns.
    return text ? Parse(*text, path) : nullptr;
}

std::string EffectData::PathOf(std::string_view nameOrPath) {
    return content::NamedPath(kEffectFolder, nameOrPath);
}

}  // namespace engine
