#include "kit/ApproachGrid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/EnemyAI.h"
#include "kit/Weapon.h"

namespace kit {
namespace {

// Soldiers and the player move; only what stays put blocks the ground.
constexpr std::uint32_t obstacle_mask =
    engine::mask_without(EnemyAI::enemy_layer) & engine::mask_without(player_layer);
// A straight step costs 2 and a diagonal one 3, close to 1 : 1.41 and small enough for a queue
// of four buckets (no step costs 4 or more).
constexpr int straight_cost = 2;
constexpr int diagonal_cost = 3;
constexpr int cost_buckets = 4;
// Cells along the way a walker aims at, so that it cuts across the grid's corners.
constexpr int look_ahead = 2;
// How far from the target a walkable stand-in cell is looked for.
constexpr int goal_search_cells = 3;

}  // namespace

ENGINE_DESCRIBE(ApproachGrid) {
    t.field(ENGINE_NAMED(min_corner))
        .field(ENGINE_NAMED(max_corner))
        .field(ENGINE_NAMED(cell_size))
        .field(ENGINE_NAMED(clearance))
        .field(ENGINE_NAMED(check_height))
        .field(ENGINE_NAMED(refresh_seconds));
}

void ApproachGrid::started() {
    sample_ground();
}

glm::vec3 ApproachGrid::next_step(const glm::vec3& from, const glm::vec3& target) {
    sample_ground();
    const std::optional<Cell> start = cell_at(from);
    const std::optional<Cell> goal = goal_cell(target);
    if (!start || !goal) return target;
    follow_target(*goal);
    Cell reached = *start;
    for (int step = 0; step < look_ahead; ++step) {
        if (reached.column == goal->column && reached.row == goal->row) return target;
        const std::optional<Cell> next = step_towards_goal(reached);
        if (!next) return step == 0 ? target : centre(reached, from.y);
        reached = *next;
    }
    return centre(reached, from.y);
}

bool ApproachGrid::is_walkable(const glm::vec3& position) {
    sample_ground();
    const std::optional<Cell> cell = cell_at(position);
    return cell && walkable(*cell);
}

void ApproachGrid::sample_ground() {
    if (sampled_ || !(cell_size > 0.0f)) return;
    sampled_ = true;
    const glm::vec2 span = max_corner - min_corner;
    columns_ = std::max(0, static_cast<int>(span.x / cell_size));
    rows_ = std::max(0, static_cast<int>(span.y / cell_size));
    walkable_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            walkable_[static_cast<std::size_t>(index({column, row}))] = sample_cell(column, row);
        }
    }
    cost_.assign(walkable_.size(), -1);
}

bool ApproachGrid::sample_cell(int column, int row) {
    auto& space = world().service<engine::PhysicsSpace>();
    const glm::vec3 at = centre({column, row}, check_height);
    const auto ground =
        space.ray_cast(at, {0.0f, -1.0f, 0.0f}, check_height + clearance, obstacle_mask);
    return ground && space.overlap_sphere(at, clearance, obstacle_mask).empty();
}

std::optional<ApproachGrid::Cell> ApproachGrid::cell_at(const glm::vec3& position) const {
    if (!std::isfinite(position.x) || !std::isfinite(position.z)) return std::nullopt;
    const int column = static_cast<int>(std::floor((position.x - min_corner.x) / cell_size));
    const int row = static_cast<int>(std::floor((position.z - min_corner.y) / cell_size));
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return std::nullopt;
    return Cell{column, row};
}

bool ApproachGrid::walkable(Cell cell) const {
    if (cell.column < 0 || cell.row < 0 || cell.column >= columns_ || cell.row >= rows_) {
        return false;
    }
    return walkable_[static_cast<std::size_t>(index(cell))] != 0;
}

glm::vec3 ApproachGrid::centre(Cell cell, float height) const {
    return {min_corner.x + (static_cast<float>(cell.column) + 0.5f) * cell_size, height,
            min_corner.y + (static_cast<float>(cell.row) + 0.5f) * cell_size};
}

std::optional<ApproachGrid::Cell> ApproachGrid::goal_cell(const glm::vec3& target) const {
    const std::optional<Cell> cell = cell_at(target);
    if (!cell || walkable(*cell)) return cell;
    for (int ring = 1; ring <= goal_search_cells; ++ring) {
        for (int row = cell->row - ring; row <= cell->row + ring; ++row) {
            for (int column = cell->column - ring; column <= cell->column + ring; ++column) {
                if (walkable({column, row})) return Cell{column, row};
            }
        }
    }
    return std::nullopt;
}

void ApproachGrid::follow_target(Cell goal) {
    const double now = world().clock().scaled_time_precise();
    const bool moved = !goal_ || goal_->column != goal.column || goal_->row != goal.row;
    if (!moved || (goal_ && now - worked_out_at_ < refresh_seconds)) return;
    work_out_way(goal);
    goal_ = goal;
    worked_out_at_ = now;
}

// Dijkstra's search from the goal with a ring of buckets, which the small step costs allow.
void ApproachGrid::work_out_way(Cell goal) {
    std::fill(cost_.begin(), cost_.end(), -1);
    std::array<std::vector<Cell>, cost_buckets> buckets;
    cost_[static_cast<std::size_t>(index(goal))] = 0;
    buckets[0].push_back(goal);
    std::size_t waiting = 1;
    for (int cost = 0; waiting > 0; ++cost) {
        auto& bucket = buckets[static_cast<std::size_t>(cost % cost_buckets)];
        while (!bucket.empty()) {
            const Cell cell = bucket.back();
            bucket.pop_back();
            --waiting;
            if (cost_[static_cast<std::size_t>(index(cell))] != cost) continue;
            for_each_neighbour(cell, [&](Cell next, int step_cost) {
                int& known = cost_[static_cast<std::size_t>(index(next))];
                if (known >= 0 && known <= cost + step_cost) return;
                known = cost + step_cost;
                buckets[static_cast<std::size_t>(known % cost_buckets)].push_back(next);
                ++waiting;
            });
        }
    }
}

std::optional<ApproachGrid::Cell> ApproachGrid::step_towards_goal(Cell cell) const {
    const bool on_grid = walkable(cell);
    int best = on_grid ? cost_[static_cast<std::size_t>(index(cell))] : -1;
    std::optional<Cell> chosen;
    // From a blocked cell (a walker pressed against a wall) any walkable neighbour will do.
    const auto consider = [&](Cell next, int) {
        const int cost = cost_[static_cast<std::size_t>(index(next))];
        if (cost >= 0 && (best < 0 || cost < best)) {
            best = cost;
            chosen = next;
        }
    };
    if (on_grid) {
        for_each_neighbour(cell, consider);
        return chosen;
    }
    for (int row = cell.row - 1; row <= cell.row + 1; ++row) {
        for (int column = cell.column - 1; column <= cell.column + 1; ++column) {
            if (walkable({column, row})) consider({column, row}, 0);
        }
    }
    return chosen;
}

// The walkable neighbours of a walkable cell with the cost of the step there; a diagonal step
// needs both cells beside it free, so that no way squeezes between two corners.
template <class Visit>
void ApproachGrid::for_each_neighbour(Cell cell, Visit&& visit) const {
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dz == 0) continue;
            const Cell next{cell.column + dx, cell.row + dz};
            if (!walkable(next)) continue;
            const bool diagonal = dx != 0 && dz != 0;
            if (diagonal && (!walkable({cell.column + dx, cell.row}) ||
                             !walkable({cell.column, cell.row + dz}))) {
                continue;
            }
            visit(next, diagonal ? diagonal_cost : straight_cost);
        }
    }
}

}  // namespace kit
