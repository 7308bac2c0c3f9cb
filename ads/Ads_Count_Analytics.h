#pragma once

#include <string>

#include "ads/AdCounting.h"
#include "ads/Get_Data_From_Server.h"
#include "engine/core/Reflection.h"

// On the ads object: reports every network ad the ad manager starts, numbered by a counter of
// its kind in the save. The event's name begins with the account code of the downloader.
class Ads_Count_Analytics : public engine::Component, public AdCounting {
public:
    ENGINE_DESCRIBED(Ads_Count_Analytics)

    engine::Ref<Get_Data_From_Server> server_script;

    void started() override;
    void Push_Ad_Data(std::string kind) override;
};
