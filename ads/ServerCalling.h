#pragma once

#include "ads/Get_Data_From_Server.h"
#include "engine/core/Reflection.h"

// Placed in a scene, it starts again whatever house-ad content has not arrived yet: the
// catalogue (which brings the rest), else the atlas and one more interstitial picture. What it
// starts runs on it, so a scene change ends it.
class ServerCalling : public engine::Component {
public:
    ENGINE_DESCRIBED(ServerCalling)

    engine::Ref<Get_Data_From_Server> server_script;

    void created() override;
    void activated() override;
    void started() override;

private:
    void find_downloader();
};
