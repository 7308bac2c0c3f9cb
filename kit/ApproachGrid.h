#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

namespace kit {

// The level's walkable ground as a grid of square cells, and the way from every cell to one
// target round the obstacles, so that enemies who have not found the player can come for them.
//
// A cell is walkable when there is ground under its centre and a soldier-sized sphere there
// meets nothing but soldiers. The grid is sampled once, when the scene starts (behind its start
// panel) or on first use if that comes sooner. The way is worked out anew when the target has
// moved to another cell, at most every refresh_seconds: one search outwards from the target,
// which goes only as far as the walkers asking so far stand and is carried on when one farther
// out asks; every caller then only looks at its own cell's neighbours.
class ApproachGrid : public engine::Component {
public:
    ENGINE_DESCRIBED(ApproachGrid)

    // The ground the grid covers, as x and z of two opposite corners.
    glm::vec2 min_corner{-50.0f, -50.0f};
    glm::vec2 max_corner{50.0f, 50.0f};
    float cell_size = 1.0f;
    // How far around a cell's centre must be free, and at what height the check is made.
    float clearance = 0.4f;
    float check_height = 0.8f;
    // Scaled seconds between two workings-out of the way for a moving target.
    float refresh_seconds = 0.5f;

    // Where a walker at `from` heads next to reach `target` along the walkable ground: a point
    // a few cells ahead on the shortest way. The target itself when the grid has no way there
    // (either end outside the grid, or walled off), so the walker goes straight for it.
    glm::vec3 next_step(const glm::vec3& from, const glm::vec3& target);

    void started() override;

    bool is_walkable(const glm::vec3& position);

private:
    struct Cell {
        int column = 0;
        int row = 0;
    };

    void sample_ground();
    bool sample_cell(int column, int row);
    void find_moves();
    std::optional<Cell> cell_at(const glm::vec3& position) const;
    int index(Cell cell) const { return cell.row * columns_ + cell.column; }
    bool walkable(Cell cell) const;
    glm::vec3 centre(Cell cell, float height) const;
    // The target's cell, or the walkable cell nearest to it when it stands too close to a wall.
    std::optional<Cell> goal_cell(const glm::vec3& target) const;
    void follow_target(Cell goal);
    void start_way(Cell goal);
    // Carries the search on until the cell's cost is known for good, or there is no way from it.
    void settle(Cell cell);
    void search_next_cost();
    // The neighbour one step closer to the goal; nothing when no neighbour is on the way.
    std::optional<Cell> step_towards_goal(Cell cell);
    template <class Visit>
    void for_each_neighbour(Cell cell, Visit&& visit) const;

    int columns_ = 0;
    int rows_ = 0;
    bool sampled_ = false;
    std::vector<std::uint8_t> walkable_;
    // For each cell, one bit per neighbour a step may go to (see for_each_neighbour).
    std::vector<std::uint8_t> moves_;
    // The search's queue, a ring of buckets by cost, kept between searches so that it keeps its
    // room; every step costs less than the number of buckets.
    static constexpr int cost_buckets = 4;
    std::array<std::vector<int>, cost_buckets> buckets_;
    // The cost of the way from each cell to the goal cell as far as the search knows it; -1 where
    // it has found none yet. A cost up to searched_through_ is final, and once nothing is
    // waiting_ in the buckets every cost is, -1 then meaning there is no way.
    std::vector<int> cost_;
    int searched_through_ = -1;
    std::size_t waiting_ = 0;
    std::optional<Cell> goal_;
    double worked_out_at_ = 0.0;
};

}  // namespace kit
