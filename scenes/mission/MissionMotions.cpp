/*
 * Gives the panels of an already built mission interface their entrances, by adding components and
 * a medal to existing objects. add_mission_motions makes one motion library and passes it to the
 * helpers, skipping panels that gui doesn't hold, while the spent case is found by its path under
 * the canvas. It has to run after the interface is built and wired into gui, since a widget absent
 * at that moment gets no motion.
 */
#include "scenes/mission/MissionMotions.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "mission/InGameGUI.h"
#include "scenes/common/Motions.h"
#include "scenes/common/UiKit.h"
#include "ui_fx/SlideIn.h"
#include "ui_fx/on_enable_anim.h"
#include "ui_fx/popup_scaling.h"

namespace {

using engine::SceneObject;

// The "MISSION ACCOMPLISHED" title comes down on the panel like a stamp, in time with its thud.
void stamp_title(SceneObject& success, const motions::Library& motion) {
    // Found by name: a success panel without a "title" child simply goes without the stamp.
    SceneObject* title = success.find_child("title");
    if (!title) return;
    title->add<engine::AudioSource>();
    popup_scaling& stamp = motions::pop_up(*title, motion);
    stamp.is_sound_depended = true;
    stamp.hit_sound = engine::make_clip("mission_accomplished_stamp", 1.2f);
    stamp.sound_end_effect = std::make_shared<const engine::Template>(motions::stamp_dust());
}

// A medal that appears as the success panel slides into place.
void reveal_medal(SceneObject& success) {
    engine::Image& medal = ui_kit::picture(success, "medal", "medal", {-400, 215}, {72, 90});
    // The medal is made either way, but it is queued behind the slide only if the panel already
    // carries a SlideIn.
    if (auto* slide = success.get<SlideIn>()) slide->next_obj.push_back(&medal.object());
}

void armour_entrance(SceneObject& panel, const motions::Library& motion) {
    panel.add<engine::AnimationController>().add_state(
        {"entrance", motion.clip("gift_entrance"), {}});
}

void fly_spent_case(SceneObject& canvas, const motions::Library& motion) {
    // The path has to match the interface's object names exactly. If one of them is renamed, the
    // lookup finds nothing and the case stays still, with no message.
    SceneObject* shell = canvas.find_child("GamePLayUiCanvas/clip_display/fired_bullet");
    if (!shell) return;
    shell->add<engine::Animation>().clips.push_back(motion.clip("fired_anim_1"));
    shell->add<on_enable_anim>();
}

}  // namespace

void add_mission_motions(SceneObject& canvas, InGameGUI& gui) {
    const motions::Library motion(canvas.world().log());
    for (SceneObject* panel : {gui.pause_panel.get(), gui.store_panel.get()}) {
        if (panel) motions::slide_in(*panel, motion);
    }
    for (SceneObject* panel : {gui.level_success_panel.get(), gui.level_fail_panel.get()}) {
        // The extra true sets the end panels apart from the pause and store panels, which slide in
        // without it.
        if (panel) motions::slide_in(*panel, motion, true);
    }
    for (SceneObject* pop_up : {gui.reward_panel.get(), gui.doubled_panel.get(),
                                gui.share_added_coins.get(), gui.rate_us_panel.get()}) {
        if (pop_up) motions::pop_up(*pop_up, motion);
    }
    // This stays after the loop that gives the end panels their slide, because reveal_medal looks
    // for the SlideIn on the panel.
    if (SceneObject* success = gui.level_success_panel.get()) {
        reveal_medal(*success);
        stamp_title(*success, motion);
    }
    // The gift panels make theirs with their crates.
    if (gui.ArmourUpgradedPanel) armour_entrance(*gui.ArmourUpgradedPanel, motion);
    fly_spent_case(canvas, motion);
}
