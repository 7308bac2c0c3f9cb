#pragma once

#include <string>
#include <vector>

#include "ads/AdPlacements.h"
#include "ads/AdViewEvent.h"
#include "ads/Get_Data_From_Server.h"
#include "ads/HouseContentWatch.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"
#include "startup/SlideHolds.h"

// The house interstitial: a full-screen picture of one of the publisher's games with open, close
// and privacy buttons, shown when the ad manager raises its house-interstitial event. It starts
// with the scene's five built-in pictures and takes the first two downloaded ones in their
// place. It sits on an object that stays active; `inst_bg`'s object is the interstitial itself.
class Custom_Interstitial : public engine::Component {
public:
    ENGINE_DESCRIBED(Custom_Interstitial)

    engine::Ref<engine::SceneObject> TimerImageObj;
    engine::Ref<engine::RawImage> inst_bg;
    std::vector<engine::TextureRef> inst_images;
    std::vector<std::string> links;
    engine::Ref<Get_Data_From_Server> server_obj;
    // True while a house interstitial is open; the end panels' slide-ins hold still meanwhile.
    static inline bool& custom_ins_started = slide_holds::house_interstitial_started;
    // Back to a fresh launch: no house interstitial open.
    static void reset_run();
    engine::Ref<engine::SceneObject> ads_obj;
    std::string SelectedLink;

    void created() override;
    void started() override;
    void activated() override;
    void deactivated() override;

    void Show_Custom_Interstitial();
    void UI_Close_btn();
    void open_game();
    void open_privacy();
    void Show_Banner(BANNERTYPE type);
    void Hide_Banner();

private:
    void take_downloaded_pictures();
    void close_step();
    bool network_reachable() const;

    AdViewEvent::Subscription subscription_ = 0;
    HouseContentWatch content_;
};
