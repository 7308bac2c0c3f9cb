#pragma once

// The ads' release-date gate (read_date), as the preloading scene's testing mode drives it: a
// release year long past opens the gate at once.
class ReleaseDateGate {
public:
    virtual void set_expected_year(int release_year) = 0;
    virtual void Check_For_Release() = 0;

protected:
    ~ReleaseDateGate() = default;
};
