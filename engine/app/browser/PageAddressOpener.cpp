#include "engine/app/browser/PageAddressOpener.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// With noopener the browser answers no window even when the tab opens, so there is nothing to
// learn from its answer; a blocked pop-up is the browser's to report.
EM_JS(void, open_tab, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });

}  // namespace

void PageAddressOpener::open(const std::string& address) {
    if (const auto refusal = address_refusal(address)) {
        log_.error("could not open " + printable_address(address) + ": " + *refusal);
        return;
    }
    open_tab(address.c_str());
    log_.debug("open address " + address + " in a new tab");
}

}  // namespace engine
