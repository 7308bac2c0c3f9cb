#pragma once

namespace engine {

// Something of the device's own that runs beside the game, such as an ad network's library
// loading and playing its videos. It runs at the start of every frame, on the device's time,
// whatever the game's time scale. While one holds the game (a full-screen ad on the screen),
// the device gives the game no frames, no sound and no touches, as a phone does behind a
// full-screen activity.
class DeviceActivity {
public:
    virtual ~DeviceActivity() = default;
    virtual void run_device_step(float real_step) = 0;
    virtual bool holds_game() const = 0;
};

}  // namespace engine
