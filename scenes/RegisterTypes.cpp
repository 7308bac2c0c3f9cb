#include "scenes/RegisterTypes.h"

#include "scenes/common/PanelOpener.h"

void register_scenes_types() {
    engine::register_type<PanelOpener>();
}
