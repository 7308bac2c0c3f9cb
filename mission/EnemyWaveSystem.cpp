/*
 * Runs a mission's fight wave by wave. Spawn points at a suitable distance from a reference object
 * are gathered in SlectedPoints, soldiers and vehicles are created there, and reports of their
 * loss lower TotalEnemiesSpawned and VehiclesLeft until the next wave is spawned or the win goes
 * to GameManager. WaveSpawned is both the number of waves begun and the index of the next one. The
 * first wave needs a separate call to MakeEneiesAllowAttack, which also sets the soldier count.
 * CheckDistanceAndSpawnEnemy and EnemyDied form a simpler single-wave path over the same lists and
 * counter.
 */
#include "mission/EnemyWaveSystem.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "contracts/GameTags.h"
#include "engine/core/World.h"
#include "kit/EnemyAI.h"
#include "kit/VehicleAI.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/game_starter.h"

ENGINE_DESCRIBE(EnemyWaveSystem) {
    t.field(ENGINE_NAMED(TotalEnemiesSpawned))
        .field(ENGINE_NAMED(StarterScript))
        .field(ENGINE_NAMED(GameManagerScript))
        .field(ENGINE_NAMED(EnemiesInThisLevel))
        .field(ENGINE_NAMED(SlectedPoints))
        .field(ENGINE_NAMED(MinDistEnemiesFromPlayer))
        .field(ENGINE_NAMED(MaxDistEnemiesFromPlayer))
        .field(ENGINE_NAMED(FilteredPoints))
        .field(ENGINE_NAMED(EnemySpawned))
        .field(ENGINE_NAMED(VehiclesSpawned))
        .field(ENGINE_NAMED(VehiclesLeft))
        .field(ENGINE_NAMED(FirstLevelPos))
        .field(ENGINE_NAMED(WaveSpawned))
        .field(ENGINE_NAMED(Player))
        .operation(ENGINE_NAMED(CheckDistanceAndSpawnEnemyNew))
        .operation(ENGINE_NAMED(SpawnEnemyForFirstLevel))
        .operation(ENGINE_NAMED(MakeEneiesAllowAttack))
        .operation(ENGINE_NAMED(EnemyDiedNew))
        .operation(ENGINE_NAMED(VehicleDestroyed))
        .operation(ENGINE_NAMED(StopAllEnemies))
        .operation(ENGINE_NAMED(StartAllEnemies))
        .operation(ENGINE_NAMED(MakeAllEnemies))
        .operation(ENGINE_NAMED(GiveEnemy))
        .operation(ENGINE_NAMED(CheckDistanceAndSpawnEnemy))
        .operation(ENGINE_NAMED(EnemyDied))
        .sends(hud_messages::update_soldier_killed, engine::tagged(tags::ingamegui));
}

namespace {

using PointList = std::vector<engine::Ref<engine::SceneObject>>;

// Per-level tables are indexed by the level number; a number past the table plays the last
// level there is rather than reading outside it.
template <class T>
T at_level(const std::vector<T>& table, T fallback) {
    // Element 0 serves no level, so a table with fewer than two entries has nothing to offer. With
    // four entries, level 7 reads element 3 and level 0 reads element 1.
    if (table.size() < 2) return fallback;
    const auto last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(GameManager::level_no, 1, last))];
}

bool contains(const PointList& points, const engine::SceneObject* point) {
    return std::any_of(points.begin(), points.end(),
                       [point](const auto& p) { return p.get() == point; });
}

float distance_between(const engine::SceneObject& a, const engine::SceneObject& b) {
    return glm::distance(a.transform().position(), b.transform().position());
}

// The current level's distance window around a reference point; a maximum of 0 has no bound.
struct DistanceWindow {
    float min = 0.0f;
    float max = 0.0f;

    bool holds(float d) const { return d >= min && (max == 0.0f || d <= max); }
    // How far a distance lies outside the window, 0 inside it.
    float gap(float d) const {
        // With min 20 and max 50, a distance of 15 gives 5 and 60 gives 10; with max 0, even 500
        // gives 0.
        if (d < min) return min - d;
        return max != 0.0f && d > max ? d - max : 0.0f;
    }
};

// Missing distance tables give a window of 0 to 0, which holds every distance because a maximum of
// 0 is unbounded.
DistanceWindow level_window(const EnemyWaveSystem& waves) {
    return {at_level(waves.MinDistEnemiesFromPlayer, 0.0f),
            at_level(waves.MaxDistEnemiesFromPlayer, 0.0f)};
}

kit::EnemyAI* enemy_ai(engine::SceneObject& enemy) {
    // Inactive objects are searched too, so an enemy hidden by MakeAllEnemies still gets its
    // attack flag changed.
    auto all = enemy.get_in_tree<kit::EnemyAI>(engine::Search::include_inactive);
    return all.empty() ? nullptr : all.front();
}

// A helicopter or humvee flies or drives from the spawn point it was placed at.
engine::Ref<engine::SceneObject> draw_point(engine::World& world, const PointList& points) {
    return points[static_cast<std::size_t>(
        world.random().range(0, static_cast<int>(points.size())))];
}

}  // namespace

void EnemyWaveSystem::CheckDistanceAndSpawnEnemyNew(engine::SceneObject* reference) {
    if (!reference) {
        world().log().error("wave system: no reference point for the next wave");
        return;
    }
    // These lists describe one wave, so they are emptied before anything is gathered; soldiers
    // left in EnemySpawned would be counted again by MakeEneiesAllowAttack.
    SlectedPoints.clear();
    FilteredPoints.clear();
    EnemySpawned.clear();
    VehiclesSpawned.clear();
    VehiclesLeft = 0;
    report_missing_level();
    const int size = wave_size(WaveSpawned);
    if (!gather_points(*reference, size)) return;
    spawn_enemies_at(pick_spawn_points(size));
    spawn_vehicles(wave_at(WaveSpawned));
    // For wave 0 this call is left to other code. From wave 1 on it is made here, and only after
    // spawning, because it takes the soldier count from EnemySpawned.
    if (WaveSpawned >= 1) MakeEneiesAllowAttack();
    ++WaveSpawned;
}

void EnemyWaveSystem::CheckDistanceAndSpawnEnemy(engine::SceneObject* reference) {
    if (!reference) return;
    // Nothing is cleared on this path, so points and soldiers add up over repeated calls. The size
    // comes from EnemiesInThisLevel, not from the wave table.
    const int size = at_level(EnemiesInThisLevel, 0);
    if (gather_points(*reference, size)) spawn_enemies_at(pick_spawn_points(size));
}

bool EnemyWaveSystem::gather_points(const engine::SceneObject& reference, int size) {
    select_points_in_window(reference);
    if (SlectedPoints.empty()) fall_back_to_nearest_points(reference, size);
    if (SlectedPoints.empty()) world().log().error("wave system: the level has no spawn points");
    return !SlectedPoints.empty();
}

void EnemyWaveSystem::select_points_in_window(const engine::SceneObject& reference) {
    if (!StarterScript) return;
    const DistanceWindow window = level_window(*this);
    // A point listed twice counts once, or a full wave could never find enough distinct ones.
    for (const auto& point : StarterScript->SpawningPoints) {
        if (point && window.holds(distance_between(*point, reference)) &&
            !contains(SlectedPoints, point.get())) {
            SlectedPoints.push_back(point);
        }
    }
}

// Level data is meant to leave at least one point in every window; when it does not, the wave
// still comes, from the points closest to the window, and the log names the level to fix.
void EnemyWaveSystem::fall_back_to_nearest_points(const engine::SceneObject& reference, int size) {
    if (!StarterScript) return;
    const DistanceWindow window = level_window(*this);
    auto gap_to_window = [&](const engine::SceneObject& point) {
        return window.gap(distance_between(point, reference));
    };
    PointList candidates;
    for (const auto& point : StarterScript->SpawningPoints) {
        if (point) candidates.push_back(point);
    }
    // The sort is stable, so points equally far from the window keep their order in
    // SpawningPoints. With a window of 20 to 50, points at 15, 60 and 52 have gaps of 5, 10 and 2
    // and end up as 52, 15, 60.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        return gap_to_window(*a) < gap_to_window(*b);
    });
    // One point is kept even for a wave of size 0, because pick_spawn_points draws one whatever
    // the size.
    const auto wanted = static_cast<std::size_t>(std::max(1, size));
    if (candidates.empty()) return;
    if (candidates.size() > wanted) candidates.resize(wanted);
    SlectedPoints = candidates;
    world().log().error("level " + std::to_string(GameManager::level_no) +
                        ": no spawn point lies in the wave's distance window, using the " +
                        std::to_string(SlectedPoints.size()) + " nearest");
}

// One random point always; for a full wave, further distinct random points up to its size.
std::vector<engine::Ref<engine::SceneObject>> EnemyWaveSystem::pick_spawn_points(int size) {
    auto draw = [this] {
        return SlectedPoints[static_cast<std::size_t>(
            world().random().range(0, static_cast<int>(SlectedPoints.size())))];
    };
    auto unused_point_left = [this] {
        return std::any_of(SlectedPoints.begin(), SlectedPoints.end(),
                           [this](const auto& p) { return !contains(FilteredPoints, p.get()); });
    };
    FilteredPoints.push_back(draw());
    // Too few points shrink the wave: size 5 with 3 points returns those 3, one soldier on each,
    // and the point drawn above is already among them.
    if (static_cast<int>(SlectedPoints.size()) < size) return SlectedPoints;
    // The single-wave variant keeps the points of its earlier waves, so it can run out of
    // unused ones; the draw then ends with what it has.
    for (int i = 1; i < size && unused_point_left(); ++i) {
        engine::Ref<engine::SceneObject> point = draw();
        while (contains(FilteredPoints, point.get())) point = draw();
        FilteredPoints.push_back(point);
    }
    return FilteredPoints;
}

void EnemyWaveSystem::spawn_enemies_at(const PointList& points) {
    if (!EnemyToSpawn) {
        world().log().error("wave system: no enemy template to spawn");
        return;
    }
    const glm::quat no_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    for (const auto& point : points) {
        EnemySpawned.push_back(
            &world().instantiate(*EnemyToSpawn, point->transform().position(), no_rotation));
    }
}

void EnemyWaveSystem::spawn_vehicles(const Waves& wave) {
    for (int i = 0; i < wave.humvees; ++i) spawn_vehicle(HumveeToSpawn);
    for (int i = 0; i < wave.helis; ++i) spawn_vehicle(HeliToSpawn);
}

void EnemyWaveSystem::spawn_vehicle(const std::shared_ptr<const engine::Template>& vehicle) {
    if (!vehicle) {
        world().log().error("wave system: the wave brings a vehicle the scene has no template for");
        return;
    }
    const glm::vec3 at = draw_point(world(), SlectedPoints)->transform().position();
    VehiclesSpawned.push_back(&world().instantiate(*vehicle, at, glm::quat{1, 0, 0, 0}));
    // Counted only once it exists: a vehicle skipped for want of a template must not be waited
    // for, or the wave could not end.
    ++VehiclesLeft;
}

void EnemyWaveSystem::SpawnEnemyForFirstLevel() {
    if (!EnemyToSpawn || !FirstLevelPos) {
        world().log().error("wave system: the tutorial enemy needs a template and FirstLevelPos");
        return;
    }
    EnemySpawned.push_back(&world().instantiate(*EnemyToSpawn,
                                                FirstLevelPos->transform().position(),
                                                FirstLevelPos->transform().rotation()));
    // The tutorial enemy takes the place of wave 0: in a level with one wave its death wins the
    // mission, and in a level with two, wave 1 follows.
    ++WaveSpawned;
}

void EnemyWaveSystem::MakeEneiesAllowAttack() {
    // Nothing removes the dead from EnemySpawned, so calling this in mid-fight would count them
    // again; StopAllEnemies and StartAllEnemies change the attack flag without touching the count.
    TotalEnemiesSpawned = static_cast<int>(EnemySpawned.size());
    set_attack_allowed(true);
}

void EnemyWaveSystem::StopAllEnemies() {
    set_attack_allowed(false);
}

void EnemyWaveSystem::StartAllEnemies() {
    set_attack_allowed(true);
}

void EnemyWaveSystem::set_attack_allowed(bool allowed) {
    for (const auto& enemy : EnemySpawned) {
        if (!enemy) continue;
        if (kit::EnemyAI* ai = enemy_ai(*enemy)) ai->IsAllowToAttack = allowed;
    }
    for (const auto& vehicle : VehiclesSpawned) {
        if (!vehicle) continue;
        if (auto* mind = vehicle->get<kit::VehicleAI>()) mind->IsAllowToAttack = allowed;
    }
}

void EnemyWaveSystem::MakeAllEnemies(bool status) {
    for (const auto& enemy : EnemySpawned) {
        if (enemy) enemy->set_active(status);
    }
    for (const auto& vehicle : VehiclesSpawned) {
        if (vehicle) vehicle->set_active(status);
    }
}

engine::SceneObject* EnemyWaveSystem::GiveEnemy() {
    return EnemySpawned.empty() ? nullptr : EnemySpawned.front().get();
}

void EnemyWaveSystem::EnemyDiedNew() {
    --TotalEnemiesSpawned;
    // The kill is counted before the message goes out, so a receiver that reads soldier_killed
    // finds this one included.
    ++GameManager::soldier_killed;
    send(world().find_with_tag(tags::ingamegui), hud_messages::update_soldier_killed);
    if (TotalEnemiesSpawned > 0) return;
    next_wave_or_win();
}

void EnemyWaveSystem::VehicleDestroyed(kit::VehicleKind kind) {
    --VehiclesLeft;
    // The conditional yields the counter itself, so the increment lands on it; any kind other than
    // heli counts as a humvee.
    ++(kind == kit::VehicleKind::heli ? GameManager::heli_destroyed
                                      : GameManager::humvee_destroyed);
    // Soldiers and vehicles can fall in either order. With one of each left, the first loss finds
    // the other still counted and the second moves the fight on.
    if (TotalEnemiesSpawned <= 0) next_wave_or_win();
}

// The wave is over once its soldiers are dead and its vehicles destroyed.
void EnemyWaveSystem::next_wave_or_win() {
    if (VehiclesLeft > 0) return;
    // With three waves, WaveSpawned is 1 while the first is fought, so clearing that one spawns
    // index 1; after the third it is 3 and the mission is won.
    if (WaveSpawned >= wave_count()) {
        report_win();
        return;
    }
    world().log().debug("Call next wave" + std::to_string(WaveSpawned));
    CheckDistanceAndSpawnEnemyNew(Player.get());
}

void EnemyWaveSystem::EnemyDied() {
    --TotalEnemiesSpawned;
    ++GameManager::soldier_killed;
    // Neither vehicles nor further waves are looked at on this path; the last soldier's death wins
    // the level.
    if (TotalEnemiesSpawned <= 0) report_win();
}

void EnemyWaveSystem::report_win() {
    if (GameManagerScript) GameManagerScript->CallGameWon();
}

void EnemyWaveSystem::report_missing_level() {
    const int level = GameManager::level_no;
    // This only logs, as at_level does the clamping. With four entries in MyLevels, levels 1 to 3
    // have waves of their own.
    if (level >= 1 && level < static_cast<int>(MyLevels.size())) return;
    world().log().error("level " + std::to_string(level) +
                        " has no wave table; playing the nearest level there is");
}

int EnemyWaveSystem::wave_count() const {
    return static_cast<int>(at_level(MyLevels, LEVELS{}).NumOfWaves.size());
}

int EnemyWaveSystem::wave_size(int wave_index) const {
    return wave_at(wave_index).NumOfEnemiesInWave;
}

Waves EnemyWaveSystem::wave_at(int wave_index) const {
    const LEVELS level = at_level(MyLevels, LEVELS{});
    // An index past the level's waves gives a wave of all zeros, which brings no vehicles, though
    // pick_spawn_points still draws one point for a soldier.
    if (wave_index < 0 || wave_index >= static_cast<int>(level.NumOfWaves.size())) return {};
    return level.NumOfWaves[static_cast<std::size_t>(wave_index)];
}
