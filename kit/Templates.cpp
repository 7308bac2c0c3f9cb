#include "kit/Templates.h"

#include "engine/physics/Collider.h"
#include "kit/AirStrikeJet.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/VehicleAI.h"

namespace kit {
namespace {

// The head sits clear of the body, so the two never press on each other once the corpse falls.
constexpr float body_height = 1.5f;
constexpr float body_radius = 0.3f;
constexpr float head_height = 1.72f;
constexpr float head_radius = 0.18f;

void build_enemy(engine::SceneObject& root, const GameNames& names, const SoldierTuning& tuning) {
    root.set_tag(names.enemy_tag);
    root.set_layer(EnemyAI::enemy_layer);
    auto& health = root.add<EnemyHealth>();
    health.hit_points = tuning.hit_points;
    health.wave_system_tag = names.wave_system_tag;
    health.hud_tag = names.hud_tag;
    auto& mind = root.add<EnemyAI>();
    mind.player_tag = names.player_tag;
    mind.damage_per_shot = tuning.damage_per_shot;
    mind.spread_degrees = tuning.spread_degrees;

    engine::SceneObject& body = root.add_child("body");
    body.set_layer(EnemyAI::enemy_layer);
    body.transform().set_local_position({0.0f, body_height / 2, 0.0f});
    auto& trunk = body.add<engine::CapsuleCollider>();
    trunk.radius = body_radius;
    trunk.height = body_height;

    engine::SceneObject& head = root.add_child("head");
    head.set_layer(EnemyAI::enemy_layer);
    head.transform().set_local_position({0.0f, head_height, 0.0f});
    head.add<engine::SphereCollider>().radius = head_radius;
}

// A humvee is a low box on the ground; a helicopter a longer one that flies.
void build_vehicle(engine::SceneObject& root, const GameNames& names, VehicleKind kind,
                   const VehicleTuning& tuning) {
    const bool heli = kind == VehicleKind::heli;
    root.set_tag(names.enemy_tag);
    root.set_layer(EnemyAI::enemy_layer);
    auto& health = root.add<EnemyHealth>();
    health.hit_points = tuning.hit_points;
    health.wave_system_tag = names.wave_system_tag;
    health.hud_tag = names.hud_tag;
    auto& mind = root.add<VehicleAI>();
    mind.kind = kind;
    mind.player_tag = names.player_tag;
    mind.damage_per_shot = tuning.damage_per_shot;
    mind.spread_degrees = tuning.spread_degrees;
    if (heli) {
        mind.speed = 9.0f;
        mind.fire_rate = 3.0f;
    }
    const glm::vec3 size = heli ? glm::vec3(2.4f, 2.2f, 8.0f) : glm::vec3(2.2f, 1.9f, 4.6f);
    engine::SceneObject& body = root.add_child("body");
    body.set_layer(EnemyAI::enemy_layer);
    body.transform().set_local_position({0.0f, heli ? 0.0f : size.y / 2, 0.0f});
    body.add<engine::BoxCollider>().size = size;
}

}  // namespace

engine::Template vehicle_template(const GameNames& names, VehicleKind kind,
                                  const VehicleTuning& tuning) {
    return {kind == VehicleKind::heli ? "heli" : "humvee",
            [names, kind, tuning](engine::SceneObject& root) {
                build_vehicle(root, names, kind, tuning);
            }};
}

engine::Template enemy_template(const GameNames& names, const SoldierTuning& tuning) {
    return {"enemy",
            [names, tuning](engine::SceneObject& root) { build_enemy(root, names, tuning); }};
}

engine::Template air_strike_jet_template(const GameNames& names) {
    return {"air_strike_jet", [player_tag = names.player_tag](engine::SceneObject& root) {
                root.add<AirStrikeJet>().player_tag = player_tag;
            }};
}

}  // namespace kit
