/*
 * Relays a number to obj as a message; without obj it logs an error and returns, as there is
 * nothing to send to.
 */
#include "ui_fx/texture_no.h"

#include "engine/core/World.h"

ENGINE_DESCRIBE(texture_no) {
    t.field(ENGINE_NAMED(obj))
        .operation(ENGINE_NAMED(texture_is))
        .sends(texture_messages::change_tex, ENGINE_NAMED(obj));
}

void texture_no::texture_is(int no) {
    if (!obj) {
        world().log().error("message \"change_tex\" has no receiver on none");
        return;
    }
    send(obj.get(), texture_messages::change_tex, no, engine::Delivery::receiver_required);
}
