/*
 * Reads the named curves and clips from motion.json and puts ready-set motion components on
 * panels, pop-ups and coins. A Library is made first and handed to slide_in and pop_up, which copy
 * a curve into the component they add. Lookups do not fail: each one falls back to a plain curve
 * or clip.
 */
#include "scenes/common/Motions.h"

#include <string>

#include "kit/DataFiles.h"
#include "ui_fx/ConstantRotations.h"
#include "ui_fx/CurveMoveNew.h"
#include "ui_fx/curveMove.h"
#include "ui_fx/destroy_after.h"
#include "ui_fx/popup_scaling.h"

namespace motions {

namespace {

constexpr float pop_up_from = 0.6f;
// Degrees a frame: about half a turn a second.
constexpr float coin_turn = 3.0f;

}  // namespace

Library::Library(engine::Log& log) : log_(log) {
    std::string error;
    library_ = engine::MotionLibrary::read(kit::data_folder() / "motion.json", &error);
    // After a failed read library_ stays empty. The lookups then skip their own messages, so one
    // bad file is logged once and not again for each name.
    if (!library_) log_.error("motion: " + error + "; panels ease along straight lines");
}

engine::AnimationCurve Library::curve(std::string_view name) const {
    if (const engine::AnimationCurve* found = library_ ? library_->curve(name) : nullptr) {
        return *found;
    }
    if (library_) log_.error("motion: no curve \"" + std::string(name) + "\"");
    return engine::AnimationCurve::linear(0, 0, 1, 1);
}

engine::AnimationClipRef Library::clip(std::string_view name) const {
    if (engine::AnimationClipRef found = library_ ? library_->clip(name) : nullptr) return found;
    if (library_) log_.error("motion: no clip \"" + std::string(name) + "\"");
    return std::make_shared<engine::AnimationClip>(std::string(name), 0.0f);
}

void slide_in(engine::SceneObject& panel, const Library& motion, bool end_panel) {
    // The two components are different types, so both branches are cast to their common SlideIn
    // base before the curve is set.
    SlideIn& slide = end_panel ? static_cast<SlideIn&>(panel.add<curveMove>())
                               : static_cast<SlideIn&>(panel.add<CurveMoveNew>());
    slide.curve = motion.curve("slide_in");
}

popup_scaling& pop_up(engine::SceneObject& panel, const Library& motion) {
    auto& pop = panel.add<popup_scaling>();
    pop.curve = motion.curve("pop_up");
    pop.initial_scale_factor = pop_up_from;
    pop.final_scale_factor = 1.0f;
    return pop;
}

void spin(engine::SceneObject& coin) {
    coin.add<rotate>().speed = coin_turn;
}

engine::Template stamp_dust() {
    return {"stamp_dust", [](engine::SceneObject& dust) { dust.add<destroy_after>(); }};
}

}  // namespace motions
