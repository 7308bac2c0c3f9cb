#pragma once

namespace engine {

enum class ScreenOrientation { landscape, follow_device };

// What the game asks of the display: stay awake while playing, turn with the device, the frame
// rate to aim for. Headless runs keep the requests; the desktop client applies them.
struct ScreenSettings {
    bool never_sleep = false;
    ScreenOrientation orientation = ScreenOrientation::landscape;
    // 0: the display's own rate.
    int target_frame_rate = 0;
};

}  // namespace engine
