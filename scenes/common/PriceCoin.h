#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The coin beside a price text, shown only while the text is a price (digits): an upgrade at its
// last level writes a word or nothing there instead.
class PriceCoin : public engine::Component {
public:
    ENGINE_DESCRIBED(PriceCoin)

    engine::Ref<engine::Text> price;

    void late_frame() override;
};
