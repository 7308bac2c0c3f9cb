#include "tests/ui_fx/MotionFixture.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "mission/InGameGUI.h"
#include "startup/GameManager1.h"
#include "ui_fx/infinite_object.h"

namespace ui_fx_test {

MotionFixture::MotionFixture() {
    InGameGUI::IsGiftShown = false;
    engine::reset_run_statics();
}

MotionFixture::~MotionFixture() {
    InGameGUI::IsGiftShown = false;
    engine::reset_run_statics();
}

ShowCounter& MotionFixture::counted(const std::string& name) {
    engine::SceneObject& object = scene.create_object(name);
    // Counted from its first showing on.
    object.set_active(false);
    auto& counter = object.add<ShowCounter>();
    object.set_active(true);
    return counter;
}

float degrees_between(const glm::quat& a, const glm::quat& b) {
    // Through the sine as well as the cosine, which alone loses small angles in floats.
    const glm::quat difference = glm::inverse(a) * b;
    const float sine = glm::length(glm::vec3(difference.x, difference.y, difference.z));
    return glm::degrees(2.0f * std::atan2(sine, std::abs(difference.w)));
}

}  // namespace ui_fx_test
