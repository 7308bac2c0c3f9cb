#pragma once

#include <string>
#include <vector>

#include "ads/AdViewEvent.h"
#include "ads/Get_Data_From_Server.h"
#include "ads/HouseBanner.h"
#include "ads/HouseContentWatch.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The house banner: a strip showing one of the publisher's games (icon and name), a new one
// every 3 seconds of game time, switched on and off by the ad manager's banner events and the
// banner watchdog. It starts with the scene's sixteen built-in games and takes the downloaded
// ones whose icons arrived. It sits on an object that stays active; `banner_obj` is the strip.
class custom_banner_timer : public HouseBanner {
public:
    ENGINE_DESCRIBED(custom_banner_timer)

    engine::Ref<engine::SceneObject> banner_obj;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> game_name;
    std::vector<engine::SpriteRef> game_images;
    std::vector<std::string> game_names;
    std::vector<std::string> games_links;
    int rand = 0;
    engine::Ref<Get_Data_From_Server> server_script;
    engine::Ref<engine::SceneObject> ads_obj;

    void created() override;
    void activated() override;
    void deactivated() override;
    void started() override;

    void on_btn_banner() override;
    void close_btn_banner() override;
    void disable_all();
    void open_link();

private:
    bool show_next_game();
    void take_downloaded_games_now();
    void stop_rotation();

    HouseContentWatch content_;
    AdViewEvent::Subscription hide_subscription_ = 0;
    AdViewEvent::Subscription show_subscription_ = 0;
    engine::SequenceId rotation_ = 0;
};
