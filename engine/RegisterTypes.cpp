/*
 * Registers the engine's own component types, from animation, sound and physics to the interface
 * widgets, with one register_type call for each. A new engine component needs its header included
 * above and a line in this list.
 */
#include "engine/RegisterTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/looks/EyeLook.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/ActionButton.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/SaveNotice.h"
#include "engine/ui/Widgets.h"

namespace engine {

void register_engine_types() {
    register_type<Animation>();
    // The class from engine/anim, which chooses among states by named switches, not the one of the
    // same name in engine/animation.
    register_type<AnimationController>();
    register_type<AudioSource>();
    register_type<Collider>();
    register_type<BoxCollider>();
    register_type<SphereCollider>();
    register_type<CapsuleCollider>();
    register_type<RigidBody>();
    register_type<Camera>();
    register_type<EyeLook>();
    register_type<RectArea>();
    register_type<Canvas>();
    register_type<Graphic>();
    register_type<Text>();
    register_type<Image>();
    register_type<RawImage>();
    register_type<Selectable>();
    register_type<Button>();
    register_type<Toggle>();
    register_type<Slider>();
    register_type<SaveNotice>();
    register_type<ActionButton>();
    register_type<PointerPanel>();
}

}  // namespace engine
