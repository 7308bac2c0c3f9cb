#pragma once

#include <cstdint>

namespace engine {

class Component;
class SceneObject;

// Tree order across the open scenes: the survivors' scene first, then the scenes in the order they
// were opened; within a scene, roots and children in the order they joined their parent, each
// object before its descendants. Lists that must come out in tree order (the frame's list, tag
// and type look-ups) are sorted with these instead of walking the tree.
bool comes_before(const SceneObject& a, const SceneObject& b);
// Components of one object come in the order they were added.
bool comes_before(const Component& a, const Component& b);

}  // namespace engine
