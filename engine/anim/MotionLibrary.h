#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/DataFile.h"

namespace engine {

// Named curves and clips written as data, so that motion is tuned without building the game:
//
//   {"curves": {"ease": [[0, 0, 0, 2], [1, 1, 0, 0]]},
//    "clips": {"wave": {"length": 1, "loop": false,
//                       "tracks": [{"path": "", "property": "rotation_z", "keys": [[0, 0], [1,
//                       30]]}], "events": [{"time": 1, "message": "waved"}]}}}
//
// A key is [time, value] with flat tangents, or [time, value, in_tangent, out_tangent].
// A few kilobytes of curves and clips; a file past this is refused unread.
constexpr std::uintmax_t largest_motion_file = megabytes;

class MotionLibrary {
public:
    // Nullopt, with the reason, for text that is not such a document.
    static std::optional<MotionLibrary> parse(std::string_view text, std::string* error = nullptr);
    static std::optional<MotionLibrary> read(const std::filesystem::path& file,
                                             std::string* error = nullptr);

    const AnimationCurve* curve(std::string_view name) const;
    // A fresh copy each time, so one object's clip never changes another's.
    AnimationClipRef clip(std::string_view name) const;

    void add_curve(std::string name, AnimationCurve curve);
    void add_clip(AnimationClipRef clip);

private:
    std::map<std::string, AnimationCurve, std::less<>> curves_;
    std::map<std::string, AnimationClipRef, std::less<>> clips_;
};

}  // namespace engine
