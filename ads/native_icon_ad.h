#pragma once

#include <string>
#include <vector>

#include "ads/Get_Data_From_Server.h"
#include "ads/HouseContentWatch.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// A single house-ad icon with its game's name, a new game every 3 seconds of game time. It
// starts with the scene's sixteen built-in games and, unless told to ignore them, takes the
// downloaded ones whose icons arrived.
class native_icon_ad : public engine::Component {
public:
    ENGINE_DESCRIBED(native_icon_ad)

    bool server_games_off = false;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> game_name;
    std::vector<engine::SpriteRef> game_images;
    std::vector<std::string> game_names;
    std::vector<std::string> games_links;
    engine::Ref<Get_Data_From_Server> server_script;
    int rand = 0;

    void activated() override;
    void deactivated() override;
    void started() override;

    void open_link();
    void open_sponsored_link();

private:
    bool show_next_game();
    void take_downloaded_games_now();

    HouseContentWatch content_;
};
