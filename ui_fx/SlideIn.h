#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Reflection.h"

// A panel that slides in along a curve each time it is shown: it jumps aside by
// `quickSlideDistance` and eases back to where it rests, revealing `next_obj` part-way. With the
// game clock stopped (a pause panel) it still moves, by a fixed step a frame. The first slide of
// a scene starts when the scene starts, not at the activation before it.
//
// curveMove and CurveMoveNew are this slide; they differ in what holds them still.
class SlideIn : public engine::Component {
public:
    // Progress at which `next_obj` appears, and the steps taken while the clock is stopped.
    static constexpr float reveal_at = 0.4f;
    static constexpr float paused_step = 0.025f;
    static constexpr float stopped_clock = 0.1f;

    engine::AnimationCurve curve;
    float speed = 2.0f;
    glm::vec3 targetToReach{0.0f};
    float incrementStep = 0.0f;
    // The object whose transform slides: its own.
    engine::Ref<engine::SceneObject> thisTransform;
    bool QuickSlideOnEnable = true;
    glm::vec3 quickSlideDistance{-200.0f, 0.0f, 0.0f};
    bool first_time = true;
    std::vector<engine::Ref<engine::SceneObject>> next_obj;
    bool once = false;

    void created() override;
    void started() override;
    void activated() override;
    void frame() override;

    // Places the object at `targetToReach`, taken as a position in the world.
    void set_defined_pos();

protected:
    virtual bool holds_still() const = 0;

    template <class T>
    static void describe_slide(engine::TypeBuilder<T>& t);

private:
    void begin_slide();
    void ease_by(float fraction);
};

template <class T>
void SlideIn::describe_slide(engine::TypeBuilder<T>& t) {
    t.field(ENGINE_NAMED(curve))
        .field(ENGINE_NAMED(speed))
        .field(ENGINE_NAMED(targetToReach))
        .field(ENGINE_NAMED(incrementStep))
        .field(ENGINE_NAMED(thisTransform))
        .field(ENGINE_NAMED(QuickSlideOnEnable))
        .field(ENGINE_NAMED(quickSlideDistance))
        .field(ENGINE_NAMED(first_time))
        .field(ENGINE_NAMED(next_obj))
        .field(ENGINE_NAMED(once))
        .operation(ENGINE_NAMED(set_defined_pos));
}
