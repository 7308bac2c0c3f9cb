/*
 * Shows the report object on a win; a loss changes nothing.
 */
#include "mission/WinReport.h"

ENGINE_DESCRIBE(WinReport) {
    t.field(ENGINE_NAMED(report)).operation(ENGINE_NAMED(game_is_ended));
}

void WinReport::game_is_ended(bool status) {
    if (status && report) report->set_active(true);
}
