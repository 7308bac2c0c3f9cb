#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "mission/PromptPartners.h"

namespace services {
class SharePlugin;
}

// Hands the game's share text to the device's share function through the native share plug-in.
// Only Android has the plug-in; everywhere else sharing does nothing.
class Share : public engine::Component, public ShareSheet {
public:
    ENGINE_DESCRIBED(Share)

    // The handles made when the scene starts on Android and shared by every share call: the
    // plug-in's class (none when the device lacks it) and the activity the share sheet opens
    // over. Cleared again when their scene goes.
    static services::SharePlugin* sharePluginClass;
    static engine::World* currentActivity;
    static void reset_run();

    void started() override;
    void destroyed() override;

    void share_game() override;
    static void CallShare();
    static void CallShare(const std::string& handline, const std::string& subject,
                          const std::string& text);

    // The fixed texts: the game's title, a subject, and an invitation ending in the store link.
    static constexpr const char* share_headline = "Tamberlo";
    static constexpr const char* share_subject = "Real awesome game";
    static std::string share_text();

private:
    bool made_handles_ = false;
};
