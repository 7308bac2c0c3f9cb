#pragma once

#include "ads/Get_Data_From_Server.h"
#include "engine/core/Reflection.h"

// The mission's progress reports to the analytics service, each sent once when its component
// starts and named with the account code of the ads object's downloader. Without the downloader
// nothing is sent and no counter moves.

// Placed in the mission scene: the first start of each level, in order.
class level_Start_analytics : public engine::Component {
public:
    ENGINE_DESCRIBED(level_Start_analytics)

    engine::Ref<Get_Data_From_Server> server_script;

    void started() override;
};

// Placed on the success panel: the completion of the highest unlocked level.
class level_complete_analytics : public engine::Component {
public:
    ENGINE_DESCRIBED(level_complete_analytics)

    engine::Ref<Get_Data_From_Server> server_script;

    void started() override;
    void push_level_complete_data(int level);
};

// Placed on the mission-failed screen: each failure of levels 1 to 5, counted per level.
class Level_Fail_Analytics : public engine::Component {
public:
    ENGINE_DESCRIBED(Level_Fail_Analytics)

    engine::Ref<Get_Data_From_Server> server_script;

    void started() override;
};
