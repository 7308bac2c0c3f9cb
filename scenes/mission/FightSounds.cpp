/*
 * Gives the fight's objects an audio source and their clips, in two ways. The player's weapons
 * already exist, so they are changed in place. Enemies, jets and vehicles are still templates, so
 * their build step is wrapped and each object gets its sounds when it is built.
 */
#include "scenes/mission/FightSounds.h"

#include "audio/AudioPause.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "kit/AirStrikeJet.h"
#include "kit/EnemyAI.h"
#include "kit/VehicleAI.h"
#include "kit/WeaponSlots.h"

namespace fight_sounds {

namespace {

// A source that follows the sound settings, as the interface's does.
void give_source(engine::SceneObject& object) {
    object.add<engine::AudioSource>();
    // Marked as not music, so that the source is governed by the sound setting and not by the
    // music one.
    object.add<AudioPause>().isMusic = false;
}

// A template that builds as before and then gives its root a source and its sounds.
template <class Component, class Sound>
engine::Template with_sounds(engine::Template original, Sound give) {
    // The earlier build function is copied into the new one, so wrapping can be repeated. It must
    // run first: the component that takes the clips is looked up on the root it fills. A root
    // without that component still gets its source.
    original.build = [build = original.build, give](engine::SceneObject& root) {
        build(root);
        give_source(root);
        if (auto* component = root.get<Component>()) give(*component);
    };
    return original;
}

}  // namespace

void give_weapons_their_shots(engine::SceneObject& player) {
    auto* slots = player.get<kit::WeaponSlots>();
    if (!slots) return;
    const engine::ClipRef shot = engine::make_clip("gunshot", 0.25f);
    // Empty weapon slots are skipped. The filled ones share one clip but have a source each.
    for (const auto& weapon : slots->weapons) {
        if (!weapon) continue;
        give_source(weapon->object());
        weapon->shot_sound = shot;
    }
}

engine::Template soldier(engine::Template enemy) {
    const engine::ClipRef shot = engine::make_clip("enemy_shot", 0.3f);
    return with_sounds<kit::EnemyAI>(std::move(enemy),
                                     [shot](kit::EnemyAI& ai) { ai.shot_sound = shot; });
}

engine::Template aircraft(engine::Template jet) {
    const engine::ClipRef engines = engine::make_clip("jet_flyby", 3.0f);
    const engine::ClipRef blast = engine::make_clip("explosion", 2.2f);
    return with_sounds<kit::AirStrikeJet>(std::move(jet), [engines, blast](kit::AirStrikeJet& j) {
        j.flight_sound = engines;
        j.blast_sound = blast;
    });
}

engine::Template vehicle(engine::Template vehicle, kit::VehicleKind kind) {
    // Only the engine clip depends on the kind; a kind other than heli gets the humvee's, and the
    // gun clip is common to both.
    const bool heli = kind == kit::VehicleKind::heli;
    const engine::ClipRef engine_sound =
        heli ? engine::make_clip("heli_rotor", 3.0f) : engine::make_clip("humvee_engine", 2.5f);
    const engine::ClipRef gun = engine::make_clip("vehicle_gun", 0.2f);
    return with_sounds<kit::VehicleAI>(std::move(vehicle),
                                       [engine_sound, gun](kit::VehicleAI& mind) {
                                           mind.engine_sound = engine_sound;
                                           mind.shot_sound = gun;
                                       });
}

}  // namespace fight_sounds
