/*
 * Passes each advertising component type to the engine's registry, one call per type. A new
 * component needs both its header among the includes and a line in this function. The abstract
 * HouseBanner has no line of its own; its concrete class custom_banner_timer has one. The two
 * types read_date and read_date_starter are registered separately, since registering one does not
 * cover the other.
 */
#include "ads/RegisterTypes.h"

#include "ads/AdManager.h"
#include "ads/Ads_Count_Analytics.h"
#include "ads/BannerHandlerScript.h"
#include "ads/BannerManager.h"
#include "ads/Custom_Interstitial.h"
#include "ads/Get_Data_From_Server.h"
#include "ads/ServerCalling.h"
#include "ads/VantixAds.h"
#include "ads/can_enable.h"
#include "ads/check.h"
#include "ads/custom_banner_timer.h"
#include "ads/native_icon_ad.h"
#include "ads/open_adv_games.h"
#include "ads/read_date.h"
#include "ads/test.h"
#include "ads/timer_counter.h"

void register_ads_types() {
    engine::register_type<AdManager>();
    engine::register_type<BannerHandlerScript>();
    engine::register_type<BannerManager>();
    engine::register_type<Get_Data_From_Server>();
    engine::register_type<VantixAds>();
    engine::register_type<read_date>();
    engine::register_type<read_date_starter>();
    engine::register_type<Ads_Count_Analytics>();
    engine::register_type<Custom_Interstitial>();
    engine::register_type<ServerCalling>();
    engine::register_type<can_enable>();
    engine::register_type<check>();
    engine::register_type<custom_banner_timer>();
    engine::register_type<native_icon_ad>();
    engine::register_type<open_adv_games>();
    engine::register_type<test>();
    engine::register_type<timer_counter>();
}
