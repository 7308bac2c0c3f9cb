#include "app/HouseAdWatcher.h"

#include "ads/Custom_Interstitial.h"

namespace app {

bool HouseAdWatcher::look(std::vector<std::string>& events) {
    const bool showing = hands_.is_active("custom_interstitial");
    if (showing && !showing_) {
        ++shown_;
        const auto* view = world_.find_component<Custom_Interstitial>();
        events.push_back("house ad shown: " + (view ? view->SelectedLink : std::string("?")));
    }
    showing_ = showing;
    if (!showing) return false;
    // The badge lies over the close button until its countdown ends.
    if (!hands_.is_active("inst_timer")) hands_.tap_when_active("inst_close_button");
    return true;
}

}  // namespace app
