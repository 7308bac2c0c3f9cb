#pragma once

#include "ads/AdViewEvent.h"
#include "engine/core/Ref.h"

class Get_Data_From_Server;

// A house view's ear on the downloaded content while it shows: the downloader holds the
// content once, and tells every watching view each time some of it arrives, so a picture or an
// icon that comes after a scene started is shown in it. Ends with stop() or with the watch.
class HouseContentWatch {
public:
    HouseContentWatch() = default;
    ~HouseContentWatch() { stop(); }
    HouseContentWatch(const HouseContentWatch&) = delete;
    HouseContentWatch& operator=(const HouseContentWatch&) = delete;

    // Nothing to watch without a downloader.
    void start(Get_Data_From_Server* downloader, AdViewEvent::Handler on_change);
    void stop();

private:
    engine::Ref<Get_Data_From_Server> downloader_;
    AdViewEvent::Subscription subscription_ = 0;
};
