#pragma once

#include "ads/Get_Data_From_Server.h"
#include "engine/core/Reflection.h"

// The top-new-game button: opens the store page of one of the games the house interstitial
// advertises, or the publisher's page before the catalogue has arrived. Offline it hides.
class Top_new_games : public engine::Component {
public:
    ENGINE_DESCRIBED(Top_new_games)

    engine::Ref<Get_Data_From_Server> server_script;

    void started() override;
    void open_top_new_game();
};
