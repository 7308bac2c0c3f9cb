/*
 * Looks up the ads object in the given world by its tag.
 */
#include "ads/AdPlacements.h"

#include "contracts/GameTags.h"
#include "engine/core/World.h"

engine::SceneObject* find_ads_object(const engine::World& world) {
    return world.find_with_tag(tags::ads_obj);
}
