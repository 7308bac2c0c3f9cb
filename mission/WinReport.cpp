#include "mission/WinReport.h"

ENGINE_DESCRIBE(WinReport) {
    t.field("report", &WinReport::report).operation("game_is_ended", &WinReport::game_is_ended);
}

void WinReport::game_is_ended(bool status) {
    if (status && report) report->set_active(true);
}
