/*
 * Registers this folder's seven component types, one call for each. A component type added to the
 * folder needs its own line here to be made known with the others.
 */
#include "scenes/RegisterTypes.h"

#include "scenes/common/AddressNotice.h"
#include "scenes/common/AndroidOnly.h"
#include "scenes/common/ClosesOnShow.h"
#include "scenes/common/MenuBackdrop.h"
#include "scenes/common/PanelOpener.h"
#include "scenes/common/PriceCoin.h"
#include "scenes/common/ShownWith.h"

void register_scenes_types() {
    engine::register_type<MenuBackdrop>();
    engine::register_type<PanelOpener>();
    engine::register_type<PriceCoin>();
    engine::register_type<ShownWith>();
    engine::register_type<ClosesOnShow>();
    engine::register_type<AndroidOnly>();
    engine::register_type<AddressNotice>();
}
