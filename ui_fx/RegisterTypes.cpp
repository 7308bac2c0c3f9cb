/*
 * Hands the component types of this folder to the engine, one call for each type.
 */
#include "ui_fx/RegisterTypes.h"

#include "ui_fx/ConstantRotations.h"
#include "ui_fx/CurveMoveNew.h"
#include "ui_fx/Nl_DragObject.h"
#include "ui_fx/ParentRemoval.h"
#include "ui_fx/RotatingCharacters.h"
#include "ui_fx/ScifiCrate.h"
#include "ui_fx/SwitchPanels.h"
#include "ui_fx/curveMove.h"
#include "ui_fx/destroy_after.h"
#include "ui_fx/diable_after.h"
#include "ui_fx/fade.h"
#include "ui_fx/i_button_listner_script.h"
#include "ui_fx/infinite_object.h"
#include "ui_fx/look_at_player.h"
#include "ui_fx/on_enable_anim.h"
#include "ui_fx/popup_scaling.h"
#include "ui_fx/show_random_texts.h"
#include "ui_fx/texture_no.h"

// SlideIn and DetachFromParent are left out because they only serve as bases and carry no
// description of their own; the types derived from them are registered instead. rotate and Rotate
// differ only in case but are two separate types, so neither line is a duplicate. A new component
// needs both its include above and a line here.
void register_ui_fx_types() {
    engine::register_type<curveMove>();
    engine::register_type<CurveMoveNew>();
    engine::register_type<popup_scaling>();
    engine::register_type<fade>();
    engine::register_type<rotate>();
    engine::register_type<Rotate>();
    engine::register_type<RotatingCharacters>();
    engine::register_type<diable_after>();
    engine::register_type<disbale_parent>();
    engine::register_type<remove_parent>();
    engine::register_type<ScifiCrate>();
    engine::register_type<texture_no>();
    engine::register_type<Nl_DragObject>();
    engine::register_type<show_random_texts>();
    engine::register_type<look_at_player>();
    engine::register_type<destroy_after>();
    engine::register_type<infinite_object>();
    engine::register_type<on_enable_anim>();
    engine::register_type<i_button_listner_script>();
    engine::register_type<SwitchPanels>();
}
