#pragma once

#include "ads/release_gate.h"
#include "engine/core/Reflection.h"
#include "startup/ReleaseDateGate.h"

// The release-date gate: opens once the device's UTC date has reached the release date set in
// the scene, and remembers that in the save so it stays open from then on.
class read_date : public engine::Component,
                  public ReleaseDateGate,
                  public release_gate::ReleaseDateCheck {
public:
    ENGINE_DESCRIBED(read_date)

    static bool dev_release;
    static void reset_run();

    void created() override;

    void set_expected_year(int release_year) override { expected_year = release_year; }
    void Check_For_Release() override;
    bool compare_to_release();
};

// The same check with a country condition; its own flag is read by nobody, so its only effect
// is the "dev_rel" it writes.
class read_date_starter : public engine::Component, public release_gate::ReleaseDateCheck {
public:
    ENGINE_DESCRIBED(read_date_starter)

    static bool dev_release;
    static void reset_run();

    void created() override;
};
