#include "kit/Templates.h"

#include "engine/looks/BoxLook.h"
#include "engine/physics/Collider.h"
#include "kit/AirStrikeJet.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/EnemyLook.h"
#include "kit/JetLook.h"
#include "kit/VehicleAI.h"

namespace kit {
namespace {

// The head sits clear of the body, so the two never press on each other once the corpse falls.
constexpr float body_height = 1.5f;
constexpr float body_radius = 0.3f;
// The head's underside is at 1.72 - 0.18 = 1.54, which leaves a gap of 0.04 above the body's top
// at 1.5.
constexpr float head_height = 1.72f;
constexpr float head_radius = 0.18f;

// What every foe shares, soldier or vehicle: the enemy's tag and layer, and its health.
void enlist(engine::SceneObject& root, const GameNames& names, float hit_points) {
    root.set_tag(names.enemy_tag);
    root.set_layer(EnemyAI::enemy_layer);
    auto& health = root.add<EnemyHealth>();
    health.hit_points = hit_points;
    health.wave_system_tag = names.wave_system_tag;
    health.hud_tag = names.hud_tag;
}

void build_enemy(engine::SceneObject& root, const GameNames& names, const SoldierTuning& tuning) {
    enlist(root, names, tuning.hit_points);
    auto& mind = root.add<EnemyAI>();
    mind.player_tag = names.player_tag;
    mind.damage_per_shot = tuning.damage_per_shot;
    mind.spread_degrees = tuning.spread_degrees;
    root.add<EnemyLook>();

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

// In the body's frame, nose towards -Z: a hull, a cab and a roof gun; a cabin, a tail boom,
// a rotor and skids.
std::vector<engine::BoxLook::Box> humvee_boxes(glm::vec3 size) {
    const glm::vec3 sand{0.55f, 0.5f, 0.36f}, glass{0.15f, 0.18f, 0.2f}, steel{0.2f, 0.2f, 0.2f};
    const float top = size.y / 2;
    return {{{0, -0.15f * size.y, 0}, {size.x, 0.7f * size.y, size.z}, sand},
            {{0, top - 0.25f, 0.2f}, {0.9f * size.x, 0.5f, 0.45f * size.z}, glass},
            {{0, top + 0.25f, 0.4f}, {0.2f, 0.2f, 1.4f}, steel}};
}

std::vector<engine::BoxLook::Box> helicopter_boxes(glm::vec3 size) {
    const glm::vec3 olive{0.3f, 0.34f, 0.24f}, dark{0.12f, 0.12f, 0.12f};
    const float half_y = size.y / 2;
    return {{{0, 0, -0.15f * size.z}, {size.x, size.y, 0.45f * size.z}, olive},
            {{0, 0.2f, 0.25f * size.z}, {0.3f * size.x, 0.3f * size.y, 0.5f * size.z}, olive},
            {{0, half_y + 0.1f, -0.15f * size.z}, {0.9f * size.z, 0.06f, 0.35f}, dark},
            {{0, half_y + 0.1f, -0.15f * size.z}, {0.35f, 0.06f, 0.9f * size.z}, dark},
            {{0, -half_y - 0.1f, -0.15f * size.z}, {1.1f * size.x, 0.1f, 0.4f * size.z}, dark}};
}

// A humvee is a low box on the ground; a helicopter a longer one that flies.
void build_vehicle(engine::SceneObject& root, const GameNames& names, VehicleKind kind,
                   const VehicleTuning& tuning) {
    const bool heli = kind == VehicleKind::heli;
    enlist(root, names, tuning.hit_points);
    auto& mind = root.add<VehicleAI>();
    mind.kind = kind;
    mind.player_tag = names.player_tag;
    mind.damage_per_shot = tuning.damage_per_shot;
    mind.spread_degrees = tuning.spread_degrees;
    // A humvee's gun fires bursts of six, three a second; a helicopter's door gun five, two a
    // second; both pause three seconds between bursts.
    mind.fire_rate = heli ? 2.0f : 3.0f;
    mind.burst_size = heli ? 5 : 6;
    mind.burst_pause_seconds = 3.0f;
    if (heli) mind.speed = 9.0f;
    const glm::vec3 size = heli ? glm::vec3(2.4f, 2.2f, 8.0f) : glm::vec3(2.2f, 1.9f, 4.6f);
    engine::SceneObject& body = root.add_child("body");
    body.set_layer(EnemyAI::enemy_layer);
    body.transform().set_local_position({0.0f, heli ? 0.0f : size.y / 2, 0.0f});
    body.add<engine::BoxCollider>().size = size;
    body.add<engine::BoxLook>().boxes = heli ? helicopter_boxes(size) : humvee_boxes(size);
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
    // The callback captures copies, so the template stays usable after the caller's names and
    // tuning are gone.
    return {"enemy",
            [names, tuning](engine::SceneObject& root) { build_enemy(root, names, tuning); }};
}

engine::Template air_strike_jet_template(const GameNames& names) {
    return {"air_strike_jet", [player_tag = names.player_tag](engine::SceneObject& root) {
                root.add<AirStrikeJet>().player_tag = player_tag;
                root.add<JetLook>();
            }};
}

}  // namespace kit
