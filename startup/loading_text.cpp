/*
 * Runs the loading screen on two independent tracks. frame() steps the dots by counting frames,
 * while a start message launches AsynchronousLoad(), which calls show_progress() once a frame
 * until that releases the new scene. The two meet in the loaded flag, which stops the dots and
 * ends the sequence.
 */
#include "startup/loading_text.h"

#include <algorithm>

#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"

ENGINE_DESCRIBE(loading_text) {
    t.field(ENGINE_NAMED(loading_string))
        .field(ENGINE_NAMED(objs))
        .field(ENGINE_NAMED(percentage_loaded))
        .field(ENGINE_NAMED(loading_bar))
        .field(ENGINE_NAMED(changer))
        .field(ENGINE_NAMED(looper))
        .field(ENGINE_NAMED(loaded))
        .field(ENGINE_NAMED(counter))
        .receives(loading_screen::start_loading, &loading_text::start_loading)
        .receives(loading_screen::start_loading_loaded, &loading_text::start_loading_loaded);
}

void loading_text::activated() {
    loaded = false;
    for (const auto& hidden : objs) {
        if (hidden) hidden->set_active(false);
    }
}

void loading_text::frame() {
    if (++looper < frames_per_dot_step) return;
    // The step comes before the drawing, so from changer 0 the texts run " .", " ..", " ..." and
    // round again.
    ++changer;
    looper = 0;
    redraw_dots();
}

void loading_text::redraw_dots() {
    if (loaded || !loading_string) return;
    static constexpr const char* dots[] = {" ...", " .", " .."};
    loading_string->text = dots[changer % 3];
}

void loading_text::start_loading(std::string scene) {
    start_sequence(AsynchronousLoad(scene));
}

void loading_text::start_loading_loaded() {
    start_sequence(AsynchronousLoad(world().active_scene().name()));
}

engine::Sequence loading_text::AsynchronousLoad(std::string scene) {
    co_await engine::next_frame();
    std::shared_ptr<engine::SceneLoad> load = world().load_scene_async(scene);
    if (!load) co_return;
    // Held back like this, the load waits at progress 0.9 until show_progress() allows the
    // activation.
    load->set_activation_allowed(false);
    while (!load->is_done() && !loaded) {
        if (show_progress(*load)) co_return;
        co_await engine::next_frame();
    }
}

int loading_text::percent_shown(float progress) {
    // Loading covers only 0 to 0.9, so that span is stretched to 100 percent: 0.45 shows as 50.
    return static_cast<int>(std::clamp(progress / 0.9f, 0.0f, 1.0f) * 100.0f);
}

bool loading_text::show_progress(engine::SceneLoad& load) {
    const float progress = load.progress();
    if (loading_bar) loading_bar->fill_amount = progress;
    if (progress != 0.9f) {
        if (percentage_loaded) {
            percentage_loaded->text = std::to_string(percent_shown(progress)) + "%";
        }
        return false;
    }
    // The counter runs from 0 to 14 here, so "99%" stands for 15 frames and the next one releases
    // the scene.
    if (counter < frames_held_at_99) {
        if (loading_bar) loading_bar->fill_amount = 0.98f;
        ++counter;
        if (percentage_loaded) percentage_loaded->text = "99%";
        return false;
    }
    loaded = true;
    if (percentage_loaded) percentage_loaded->text = translated_words(done_text);
    if (loading_bar) loading_bar->fill_amount = 1.0f;
    load.set_activation_allowed(true);
    return true;
}
