#pragma once

#include <memory>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/scenes/Template.h"
#include "kit/MissionHooks.h"

class GameManager;
class game_starter;

struct Waves {
    int NumOfEnemiesInWave = 0;
    // Armoured vehicles and helicopters that come with the wave's soldiers.
    int humvees = 0;
    int helis = 0;
};

// One level's waves, in the order they are fought.
struct LEVELS {
    std::vector<Waves> NumOfWaves;
};

// Places each wave's enemies at spawn points chosen by their distance from the player, counts
// the wave's kills, brings the next wave around the player and reports the win after the last.
// A wave may bring vehicles too, placed at spawn points of the same window: the wave is over
// once its soldiers are dead and its vehicles destroyed, and each vehicle destroyed is counted
// in the mission's `humvee_destroyed` or `heli_destroyed`.
// The per-level tables are indexed by the level number directly; element 0 serves no level.
class EnemyWaveSystem : public engine::Component, public kit::EnemyDeathHandler {
public:
    ENGINE_DESCRIBED(EnemyWaveSystem)

    // Templates are scene content built in code, so the field is set by the scene builder.
    std::shared_ptr<const engine::Template> EnemyToSpawn;
    std::shared_ptr<const engine::Template> HumveeToSpawn;
    std::shared_ptr<const engine::Template> HeliToSpawn;
    int TotalEnemiesSpawned = 0;
    engine::Ref<game_starter> StarterScript;
    engine::Ref<GameManager> GameManagerScript;
    std::vector<int> EnemiesInThisLevel;
    std::vector<engine::Ref<engine::SceneObject>> SlectedPoints;
    std::vector<float> MinDistEnemiesFromPlayer;
    std::vector<float> MaxDistEnemiesFromPlayer;
    std::vector<engine::Ref<engine::SceneObject>> FilteredPoints;
    std::vector<engine::Ref<engine::SceneObject>> EnemySpawned;
    // The vehicles of the current wave, and how many of them are still to be destroyed.
    std::vector<engine::Ref<engine::SceneObject>> VehiclesSpawned;
    int VehiclesLeft = 0;
    engine::Ref<engine::SceneObject> FirstLevelPos;
    std::vector<LEVELS> MyLevels;
    int WaveSpawned = 0;
    engine::Ref<engine::SceneObject> Player;

    void CheckDistanceAndSpawnEnemyNew(engine::SceneObject* reference);
    void SpawnEnemyForFirstLevel();
    void MakeEneiesAllowAttack();
    void EnemyDiedNew() override;
    void VehicleDestroyed(kit::VehicleKind kind) override;
    void StopAllEnemies();
    void StartAllEnemies();
    void MakeAllEnemies(bool status);
    engine::SceneObject* GiveEnemy();
    void CheckDistanceAndSpawnEnemy(engine::SceneObject* reference);
    void EnemyDied();

private:
    void select_points_in_window(const engine::SceneObject& reference);
    // Fills SlectedPoints for a wave of the given size; false when there is nowhere to spawn.
    bool gather_points(const engine::SceneObject& reference, int size);
    void fall_back_to_nearest_points(const engine::SceneObject& reference, int size);
    std::vector<engine::Ref<engine::SceneObject>> pick_spawn_points(int wave_size);
    void spawn_enemies_at(const std::vector<engine::Ref<engine::SceneObject>>& points);
    void spawn_vehicles(const Waves& wave);
    void spawn_vehicle(const std::shared_ptr<const engine::Template>& vehicle);
    void next_wave_or_win();
    void set_attack_allowed(bool allowed);
    int wave_size(int wave_index) const;
    Waves wave_at(int wave_index) const;
    int wave_count() const;
    void report_win();
    void report_missing_level();
};
