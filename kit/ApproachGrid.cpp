#include "kit/ApproachGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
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

struct Direction {
    int dx;
    int dz;
    int cost;
};
// The neighbours in the order they are looked at, row by row: where costs tie, the first wins.
constexpr std::array<Direction, 8> directions{{{-1, -1, diagonal_cost},
                                               {0, -1, straight_cost},
                                               {1, -1, diagonal_cost},
                                               {-1, 0, straight_cost},
                                               {1, 0, straight_cost},
                                               {-1, 1, diagonal_cost},
                                               {0, 1, straight_cost},
                                               {1, 1, diagonal_cost}}};
// Cells along the way a walker aims at, so that it cuts across the grid's corners.
constexpr int look_ahead = 2;
// How far from the target a walkable stand-in cell is looked for.
constexpr int goal_search_cells = 3;

// What a sampling of the ground depends on: the grid's own settings and every collider that can
// block it, where it stands and what shape it has, written out as numbers.
std::vector<float> ground_sampled_with(const ApproachGrid& grid) {
    std::vector<float> key{grid.min_corner.x, grid.min_corner.y, grid.max_corner.x,
                           grid.max_corner.y, grid.cell_size,    grid.clearance,
                           grid.check_height};
    for (const engine::Collider* collider : grid.world().find_components<engine::Collider>()) {
        const engine::SceneObject& holder = collider->object();
        if ((engine::layer_bit(holder.layer()) & obstacle_mask) == 0) continue;
        const engine::ColliderShape shape = collider->shape();
        const glm::mat4 pose = holder.transform().to_world();
        key.insert(key.end(), {static_cast<float>(holder.layer()), static_cast<float>(shape.kind),
                               shape.extent.x, shape.extent.y, shape.extent.z,
                               collider->centre.value().x, collider->centre.value().y,
                               collider->centre.value().z, collider->is_trigger ? 1.0f : 0.0f});
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) key.push_back(pose[column][row]);
        }
    }
    return key;
}

// The grounds this world sampled: every mission of a run plays on the same map, so the ground
// is sampled in the first and found again in the others, as long as nothing that blocks it moved.
struct SampledGrounds {
    struct Ground {
        std::vector<float> sampled_with;
        std::vector<std::uint8_t> walkable;
    };
    std::vector<Ground> known;

    const std::vector<std::uint8_t>* find(const std::vector<float>& sampled_with) const {
        for (const Ground& ground : known) {
            if (ground.sampled_with == sampled_with) return &ground.walkable;
        }
        return nullptr;
    }
};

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
    auto& grounds = world().service<SampledGrounds>();
    std::vector<float> sampled_with = ground_sampled_with(*this);
    if (const std::vector<std::uint8_t>* known = grounds.find(sampled_with)) {
        walkable_ = *known;
    } else {
        walkable_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                walkable_[static_cast<std::size_t>(index({column, row}))] =
                    sample_cell(column, row);
            }
        }
        grounds.known.push_back({std::move(sampled_with), walkable_});
    }
    cost_.assign(walkable_.size(), -1);
    find_moves();
}

// A step goes to a walkable neighbour; a diagonal one needs both cells beside it free, so that no
// way squeezes between two corners.
void ApproachGrid::find_moves() {
    moves_.assign(walkable_.size(), 0);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            std::uint8_t& moves = moves_[static_cast<std::size_t>(index({column, row}))];
            for (std::size_t d = 0; d < directions.size(); ++d) {
                const Direction& step = directions[d];
                if (!walkable({column + step.dx, row + step.dz})) continue;
                if (step.dx != 0 && step.dz != 0 &&
                    (!walkable({column + step.dx, row}) || !walkable({column, row + step.dz}))) {
                    continue;
                }
                moves |= static_cast<std::uint8_t>(1u << d);
            }
        }
    }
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
    start_way(goal);
    goal_ = goal;
    worked_out_at_ = now;
}

// Dijkstra's search from the goal with a ring of buckets, which the small step costs allow; it
// walks cells by their index. It stops after the goal's own cost, to be carried on by settle().
void ApproachGrid::start_way(Cell goal) {
    std::fill(cost_.begin(), cost_.end(), -1);
    for (std::vector<int>& bucket : buckets_) bucket.clear();
    const int first = index(goal);
    cost_[static_cast<std::size_t>(first)] = 0;
    buckets_[0].push_back(first);
    waiting_ = 1;
    searched_through_ = -1;
}

// A cost is final once every cheaper bucket is done: the search has then gone past it.
void ApproachGrid::settle(Cell cell) {
    const int& cost = cost_[static_cast<std::size_t>(index(cell))];
    while (waiting_ > 0 && (cost < 0 || cost > searched_through_)) search_next_cost();
}

// Every step costs 2 or 3, so what a cell's neighbours reach goes to other buckets than its own.
void ApproachGrid::search_next_cost() {
    const int cost = searched_through_ + 1;
    std::vector<int>& bucket = buckets_[static_cast<std::size_t>(cost % cost_buckets)];
    while (!bucket.empty()) {
        const int here = bucket.back();
        bucket.pop_back();
        --waiting_;
        if (cost_[static_cast<std::size_t>(here)] != cost) continue;
        const std::uint8_t moves = moves_[static_cast<std::size_t>(here)];
        for (std::size_t d = 0; d < directions.size(); ++d) {
            if ((moves & (1u << d)) == 0) continue;
            const Direction& step = directions[d];
            const int next = here + step.dz * columns_ + step.dx;
            const int reached = cost + step.cost;
            int& known = cost_[static_cast<std::size_t>(next)];
            if (known >= 0 && known <= reached) continue;
            known = reached;
            buckets_[static_cast<std::size_t>(reached % cost_buckets)].push_back(next);
            ++waiting_;
        }
    }
    searched_through_ = cost;
}

// Only neighbours cheaper than the cell itself are taken, and their costs are final once the
// cell's own is; from a blocked cell every walkable neighbour's cost must be final.
std::optional<ApproachGrid::Cell> ApproachGrid::step_towards_goal(Cell cell) {
    const bool on_grid = walkable(cell);
    if (on_grid) settle(cell);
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
            if (!walkable({column, row})) continue;
            settle({column, row});
            consider({column, row}, 0);
        }
    }
    return chosen;
}

// The neighbours of a walkable cell that a step may go to, with the cost of the step there.
template <class Visit>
void ApproachGrid::for_each_neighbour(Cell cell, Visit&& visit) const {
    const std::uint8_t moves = moves_[static_cast<std::size_t>(index(cell))];
    for (std::size_t d = 0; d < directions.size(); ++d) {
        if ((moves & (1u << d)) == 0) continue;
        const Direction& step = directions[d];
        visit(Cell{cell.column + step.dx, cell.row + step.dz}, step.cost);
    }
}

}  // namespace kit
