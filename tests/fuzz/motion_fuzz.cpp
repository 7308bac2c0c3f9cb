// The motion file (motion.json): curves and clips as data. Text it refuses must come with a
// reason; every curve and clip it accepts must be there by its name and answer at any time.

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/MotionLibrary.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void try_every_curve(const engine::MotionLibrary& library, const nlohmann::json& curves) {
    for (const auto& [name, keys] : curves.items()) {
        const engine::AnimationCurve* curve = library.curve(name);
        if (curve == nullptr) std::abort();
        const float end = curve->end_time();
        for (const float time : {-1.0f, 0.0f, end * 0.5f, end, end + 1.0f}) curve->evaluate(time);
    }
}

void try_every_clip(const engine::MotionLibrary& library, const nlohmann::json& clips) {
    for (const auto& [name, body] : clips.items()) {
        const engine::AnimationClipRef clip = library.clip(name);
        if (!clip || clip->length() < 0.0f) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text_of(data, size);
    std::string error;
    const auto library = engine::MotionLibrary::parse(text, &error);
    if (!library) {
        if (error.empty()) std::abort();
        return 0;
    }
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (const auto curves = document.find("curves"); curves != document.end()) {
        try_every_curve(*library, *curves);
    }
    if (const auto clips = document.find("clips"); clips != document.end()) {
        try_every_clip(*library, *clips);
    }
    return 0;
}
