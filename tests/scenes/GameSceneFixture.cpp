/*
 * Builds a world on the game's scene list and drives it frame by frame for the tests that derive
 * from it. The constructor resets the run-wide statics first and then sets volumes, preferences
 * and scenes, so a derived test can still change preferences before it calls open(). press()
 * clicks without running a frame, so a result that takes a frame shows after run_frames() or
 * run_seconds().
 */
#include "tests/scenes/GameSceneFixture.h"

#include <stdexcept>

#include "ads/HouseAdSettings.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"
#include "mission/GameManager.h"
#include "scenes/GameScenes.h"
#include "startup/GameManager1.h"

GameSceneFixture::GameSceneFixture() {
    engine::reset_run_statics();
    // The volumes the preloading scene sets on a first start.
    GameManager1::sound_volume = 0.5f;
    GameManager1::music_volume = 0.5f;
    world.prefs().set_int("language_selected", 1);
    add_game_scenes(world.build_list());
    house_ad_settings(world).web_space = "off";
}

void GameSceneFixture::open(const std::string& scene) {
    world.open_scene_now(scene);
    world.run_frame();
}

bool GameSceneFixture::press(const std::string& name) {
    engine::SceneObject* found = world.find_object(name, engine::Search::active_only);
    auto* button = found ? found->get<engine::Button>() : nullptr;
    if (!button) return false;
    button->click();
    return true;
}

bool GameSceneFixture::active(const std::string& name) const {
    return world.find_object(name, engine::Search::active_only) != nullptr;
}

// Searches without the active_only limit that press() and active() apply, and throws on an unknown
// name, so the caller never gets null.
engine::SceneObject& GameSceneFixture::object(const std::string& name) const {
    engine::SceneObject* found = world.find_object(name);
    if (!found) throw std::invalid_argument("no object " + name);
    return *found;
}

void GameSceneFixture::run_frames(int frames) {
    for (int i = 0; i < frames; ++i) world.run_frame();
}

// Measures unscaled time, so a changed time scale does not stretch the wait; whole frames are run,
// so it can end slightly late.
void GameSceneFixture::run_seconds(float seconds) {
    const double until = world.clock().unscaled_time_precise() + seconds;
    while (world.clock().unscaled_time_precise() < until) world.run_frame();
}

int GameSceneFixture::times_played(const std::string& clip) {
    const auto* silent = dynamic_cast<const engine::SilentAudio*>(&world.audio());
    int times = 0;
    if (!silent) return times;
    for (const engine::PlayedSound& sound : silent->played()) {
        if (sound.clip == clip && sound.audible()) ++times;
    }
    return times;
}
