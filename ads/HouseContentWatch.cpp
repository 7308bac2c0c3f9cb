#include "ads/HouseContentWatch.h"

#include "ads/Get_Data_From_Server.h"

void HouseContentWatch::start(Get_Data_From_Server* downloader, AdViewEvent::Handler on_change) {
    stop();
    if (!downloader) return;
    downloader_ = downloader;
    subscription_ = downloader->content_changed.add(std::move(on_change));
}

// The downloader may be gone already (its scene closed first); then so is its event.
void HouseContentWatch::stop() {
    if (Get_Data_From_Server* downloader = downloader_.get()) {
        downloader->content_changed.remove(subscription_);
    }
    downloader_ = nullptr;
    subscription_ = 0;
}
