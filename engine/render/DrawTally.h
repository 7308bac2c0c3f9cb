#pragma once

namespace engine::render {

// What a painter sent to the graphics card since it was last asked: draw calls and triangles.
struct DrawTally {
    int draw_calls = 0;
    long long triangles = 0;

    void count(long long drawn_triangles) {
        ++draw_calls;
        triangles += drawn_triangles;
    }
    DrawTally& operator+=(const DrawTally& other) {
        draw_calls += other.draw_calls;
        triangles += other.triangles;
        return *this;
    }
};

}  // namespace engine::render
