/*
 * Turns the text keys of a particle file into an `Emitter` and keeps one result for each file
 * name. `EmitterCache::get` has the platform read the property list and passes it to
 * `Emitter::from`, which pulls its numbers through a single `Reader`. A bad number only clears a
 * flag there, so the emitter is built in full and judged once at the end.
 */
#include "engine/Emitter.h"

#include <charconv>
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10'000;
// The test against this also turns away infinity and NaN, which `from_chars` can parse: NaN fails
// every comparison.
constexpr float kLargestValue = 1e6f;
/// GL_ONE, as editors write it for the destination factor of glowing particles.
constexpr float kFactorOne = 1;

/// Reads numbers and remembers whether all of them were sound.
struct Reader {
    const PropertyList& keys;
    bool sound = true;

    // A missing key gives `absent` and is no fault; text that is not wholly a number gives 0 and
    // spoils the reader for good. "1.5" passes, "1.5px" stops short of the end and fails, and so
    // does "+1", as `from_chars` takes no plus sign.
    float number(const std::string& key, float absent = 0) {
        const auto found = keys.find(key);
        if (found == keys.end()) return absent;
        const std::string_view text = found->second;
        float value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        if (error == std::errc() && end == text.end() && std::abs(value) <= kLargestValue) {
            return value;
        }
        sound = false;
        return 0;
    }

    Emitter::Range range(const std::string& key) { return {number(key), number(key + "Variance")}; }

    std::array<Emitter::Range, 4> colour(const std::string& key) {
        const auto channel = [&](const char* name) {
            // The channel comes last in both keys: "startColorRed" has its spread in
            // "startColorVarianceRed".
            return Emitter::Range{number(key + name), number(key + "Variance" + name)};
        };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }
};

}  // namespace

std::optional<Emitter> Emitter::from(const PropertyList& keys) {
    Reader read{keys};
    const auto texture = keys.find("textureFileName");
    const float most = std::clamp(read.number("maxParticles"), 0.0f, kMostParticles);
    // Read ahead of the rest because its mean sets the default rate: 200 particles that live 4
    // seconds need 50 a second to stay at full number. The floor of 0.001 there keeps a life of 0
    // from dividing by zero.
    const Range life = read.range("particleLifespan");
    const Emitter emitter{
        .texture = texture == keys.end() ? "" : texture->second,
        .blend = read.number("blendFuncDestination") == kFactorOne ? Blend::additive
                                                                   : Blend::premultiplied,
        .maxParticles = std::size_t(most),
        .duration = read.number("duration"),
        .rate = read.number("emissionRate", most / std::max(life.mean, 0.001f)),
        .life = life,
        .x = {0, read.number("sourcePositionVariancex")},
        .y = {0, read.number("sourcePositionVariancey")},
        .angle = read.range("angle"),
        .speed = read.range("speed"),
        .gravity = {read.number("gravityx"), read.number("gravityy")},
        .radialAcceleration = {read.number("radialAcceleration"),
                               read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"),
                                   read.number("tangentialAccelVariance")},
        .startSize = read.range("startParticleSize"),
        .finishSize = read.range("finishParticleSize"),
        .startRotation = read.range("rotationStart"),
        .finishRotation = read.range("rotationEnd"),
        .startColour = read.colour("startColor"),
        .finishColour = read.colour("finishColor"),
    };
    // An absent type reads as 0 and so counts as gravity. This is the last number read, and must
    // stay ahead of the test of `sound`.
    const bool byGravity = read.number("emitterType") == 0;
    // The picture is an asset like any other: a bare name, never a path.
    const bool hasPicture =
        !emitter.texture.empty() && emitter.texture.find('/') == std::string::npos;
    // An emitter that makes no particles may do without a picture.
    if (!read.sound || !byGravity || (most > 0 && !hasPicture)) return std::nullopt;
    return emitter;
}

const Emitter& EmitterCache::get(const std::string& file) {
    // The idle emitter goes in before the file is read, so a failure is remembered too and the
    // file is not tried again. Entries of a `std::map` stay put, so references given out earlier
    // survive later insertions.
    const auto [entry, isNew] = emitters_.try_emplace(file);
    if (isNew) {
        const Platform& platform = director().platform();
        const auto path = platform.assetDirectory / file;
        const auto keys = platform.files.readPropertyList(path);
        if (const auto emitter = keys ? Emitter::from(*keys) : std::nullopt) {
            entry->second = *emitter;
        } else {
            warn("cannot read the particle file " + path.string());
        }
    }
    return entry->second;
}

}  // namespace engine
