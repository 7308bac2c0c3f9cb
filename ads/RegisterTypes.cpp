#include "ads/RegisterTypes.h"

#include "ads/AdManager.h"
#include "ads/BannerHandlerScript.h"
#include "ads/BannerManager.h"
#include "ads/Get_Data_From_Server.h"
#include "ads/VantixAds.h"
#include "ads/read_date.h"

void register_ads_types() {
    engine::register_type<AdManager>();
    engine::register_type<BannerHandlerScript>();
    engine::register_type<BannerManager>();
    engine::register_type<Get_Data_From_Server>();
    engine::register_type<VantixAds>();
    engine::register_type<read_date>();
    engine::register_type<read_date_starter>();
}
