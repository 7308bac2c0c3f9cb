#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/MotionLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Template.h"

class popup_scaling;

// The motions the scenes put on their panels, with the curves and clips of the data folder's
// motion.json. A missing or damaged file, or a name it lacks, is logged; the motions then ease
// along a straight line and the clips stand still, and every button works as before.
namespace motions {

class Library {
public:
    explicit Library(engine::Log& log);

    engine::AnimationCurve curve(std::string_view name) const;
    // A clip of its own for each caller.
    engine::AnimationClipRef clip(std::string_view name) const;

private:
    engine::Log& log_;
    std::optional<engine::MotionLibrary> library_;
};

// Slides the panel in from the left each time it is shown. An end panel of a mission holds still
// while a reward panel covers it.
void slide_in(engine::SceneObject& panel, const Library& motion, bool end_panel = false);
// Scales the pop-up in from 60 % each time it is shown.
popup_scaling& pop_up(engine::SceneObject& panel, const Library& motion);
// A coin that keeps turning about its upright axis, also with the clock stopped.
void spin(engine::SceneObject& coin);
// A little dust cloud where a stamp lands, gone after two seconds.
engine::Template stamp_dust();

}  // namespace motions
