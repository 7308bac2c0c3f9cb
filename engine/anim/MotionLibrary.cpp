/*
 * Turns JSON text into named curves and clips and answers lookups by name. Data goes from read,
 * which loads a size-limited file, to parse, which hands each entry to the reader functions of the
 * unnamed namespace. Those throw a Fault at the first bad value, and parse catches it and turns it
 * into an error text and an empty result, so a bad entry never leaves a half-filled library with
 * the caller. Lookups lend curves by pointer but give clips out as copies.
 */
#include "engine/anim/MotionLibrary.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDocument.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Where a document went wrong, for the one error the reader reports.
struct Fault {
    // Worded from the outside in, for example: clip "wave" track 1 key 2 is out of range.
    std::string reason;
};

// With a null error the caller's empty result is the only sign of failure.
bool fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

float number(const Json& value, const std::string& where) {
    if (!value.is_number()) throw Fault{where + " must be a number"};
    const double read = value.get<double>();
    const auto narrowed = static_cast<float>(read);
    // Both widths are checked because 1e39 is finite as a double but too large for a float, whose
    // limit is about 3.4e38.
    if (!std::isfinite(read) || !std::isfinite(narrowed)) throw Fault{where + " is out of range"};
    return narrowed;
}

// The reference points into the parsed document, which parse keeps alive until all readers are
// done.
const Json& member(const Json& object, const char* name, const std::string& where) {
    auto found = object.find(name);
    if (found == object.end()) throw Fault{where + " has no \"" + name + "\""};
    return *found;
}

// An empty list is accepted and gives a curve without keys, which evaluates to 0.
AnimationCurve read_curve(const Json& keys, const std::string& where) {
    if (!keys.is_array()) throw Fault{where + " must be a list of keys"};
    AnimationCurve curve;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        const std::string at = where + " key " + std::to_string(i + 1);
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            throw Fault{at + " must be [time, value] or [time, value, in, out]"};
        }
        // Two numbers leave both slopes at 0: [0.5, 2] is level at time 0.5, while [0, 0, 0, 2]
        // leaves its key rising by 2 per second.
        Keyframe frame{number(key[0], at), number(key[1], at), 0, 0};
        if (key.size() == 4) {
            frame.in_tangent = number(key[2], at);
            frame.out_tangent = number(key[3], at);
        }
        curve.add_key(frame);
    }
    return curve;
}

void read_track(AnimationClip& clip, const Json& track, const std::string& where) {
    if (!track.is_object()) throw Fault{where + " must be an object"};
    std::string path;
    // The path may be left out; it then stays empty and the track drives the animated object
    // itself.
    if (auto found = track.find("path"); found != track.end()) {
        if (!found->is_string()) throw Fault{where + " path must be a string"};
        path = found->get<std::string>();
    }
    const Json& property = member(track, "property", where);
    // The type is tested before get, which would throw the JSON library's own exception on a
    // number, and parse catches only Fault. A wrong type and an unknown name thus end in the same
    // error.
    const auto known =
        property.is_string() ? property_named(property.get<std::string>()) : std::nullopt;
    if (!known) throw Fault{where + " has an unknown property"};
    clip.add_track(std::move(path), *known, read_curve(member(track, "keys", where), where));
}

void read_event(AnimationClip& clip, const Json& event, const std::string& where) {
    if (!event.is_object()) throw Fault{where + " must be an object"};
    const Json& message = member(event, "message", where);
    // The order matters here too: get runs only once the value is known to be a string.
    if (!message.is_string() || message.get<std::string>().empty()) {
        throw Fault{where + " message must be a name"};
    }
    clip.add_event(number(member(event, "time", where), where), message.get<std::string>());
}

AnimationClipRef read_clip(const std::string& name, const Json& body) {
    const std::string where = "clip \"" + name + "\"";
    if (!body.is_object()) throw Fault{where + " must be an object"};
    const float length = number(member(body, "length", where), where + " length");
    // A length of 0 passes.
    if (length < 0.0f) throw Fault{where + " length must not be negative"};
    bool loop = false;
    if (auto found = body.find("loop"); found != body.end()) {
        if (!found->is_boolean()) throw Fault{where + " loop must be true or false"};
        loop = found->get<bool>();
    }
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    // Null means the clip has no such list, which is allowed; a list of the wrong type is a Fault.
    // The pointer refers into body, so it is good only as long as body is.
    const auto list = [&](const char* key) -> const Json* {
        auto found = body.find(key);
        if (found == body.end()) return nullptr;
        if (!found->is_array()) throw Fault{where + " " + key + " must be a list"};
        return &*found;
    };
    if (const Json* tracks = list("tracks")) {
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            read_track(*clip, (*tracks)[i], where + " track " + std::to_string(i + 1));
        }
    }
    if (const Json* events = list("events")) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            read_event(*clip, (*events)[i], where + " event " + std::to_string(i + 1));
        }
    }
    return clip;
}

// Both sections are optional, so a document of {} gives an empty library rather than an error.
const Json* section(const Json& document, const char* name) {
    auto found = document.find(name);
    if (found == document.end()) return nullptr;
    if (!found->is_object()) throw Fault{std::string("\"") + name + "\" must be an object"};
    return &*found;
}

// The copy constructor duplicates the tracks and events, so add_track on the copy leaves the
// stored clip as it was.
AnimationClipRef copy_of(const AnimationClip& clip) {
    return std::make_shared<AnimationClip>(clip);
}

}  // namespace

std::optional<MotionLibrary> MotionLibrary::parse(std::string_view text, std::string* error) {
    const JsonDocument parsed = parse_json_document(text);
    if (!parsed.fault.empty()) {
        fail(error, "the document " + parsed.fault);
        return std::nullopt;
    }
    const Json& document = parsed.value;
    if (!document.is_object()) {
        fail(error, "the document must be an object");
        return std::nullopt;
    }
    MotionLibrary library;
    try {
        if (const Json* curves = section(document, "curves")) {
            for (const auto& [name, keys] : curves->items()) {
                library.add_curve(name, read_curve(keys, "curve \"" + name + "\""));
            }
        }
        if (const Json* clips = section(document, "clips")) {
            for (const auto& [name, body] : clips->items()) library.add_clip(read_clip(name, body));
        }
    } catch (const Fault& fault) {
        fail(error, fault.reason);
        return std::nullopt;
    }
    return library;
}

std::optional<MotionLibrary> MotionLibrary::read(const std::filesystem::path& file,
                                                 std::string* error) {
    const FileContents text = read_data_file(file, largest_motion_file);
    if (!text.bytes) {
        // A failed open gets its own wording; for other failures the problem text follows the
        // file's path.
        fail(error, text.could_not_open() ? "cannot open " + file.string()
                                          : file.string() + " " + text.problem);
        return std::nullopt;
    }
    return parse(*text.bytes, error);
}

// Null for an unknown name. Map entries stay in place when others are added, so the pointer lasts
// as long as the library's entry; adding a curve under the same name changes what it points to.
const AnimationCurve* MotionLibrary::curve(std::string_view name) const {
    auto found = curves_.find(name);
    return found == curves_.end() ? nullptr : &found->second;
}

// Null for an unknown name.
AnimationClipRef MotionLibrary::clip(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : copy_of(*found->second);
}

void MotionLibrary::add_curve(std::string name, AnimationCurve curve) {
    curves_[std::move(name)] = std::move(curve);
}

void MotionLibrary::add_clip(AnimationClipRef clip) {
    // A null clip is ignored and a clip of the same name is replaced. The name is read before the
    // pointer is emptied, since std::move is only a cast and the assignment itself does the
    // moving. The library shares the caller's clip here, so later changes to it show in copies
    // made afterwards.
    if (clip) clips_[clip->name()] = std::move(clip);
}

}  // namespace engine
