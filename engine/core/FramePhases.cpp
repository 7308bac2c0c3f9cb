/*
 * Keeps the steps sorted by phase and then by a rising number given on adding, and runs them in
 * that order. Both inserting and finding the next step rely on runs_before(), so the list must
 * stay sorted by it.
 */
#include "engine/core/FramePhases.h"

#include <algorithm>

namespace engine {

bool FramePhases::runs_before(const Step& a, const Step& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.added < b.added;
}

void FramePhases::add(FramePhase phase, std::string name, std::function<void()> step) {
    auto added =
        std::make_unique<const Step>(Step{phase, added_++, std::move(name), std::move(step)});
    // The new step has the highest number so far, so it lands after the others of its phase.
    const auto place = std::upper_bound(
        steps_.begin(), steps_.end(), added,
        [](const auto& wanted, const auto& placed) { return runs_before(*wanted, *placed); });
    steps_.insert(place, std::move(added));
}

// Looks for the next step afresh after each one, since a step may add others.
void FramePhases::run() const {
    const Step* last = nullptr;
    for (;;) {
        // Searches by the last step's rank, not its index, which an insertion could shift. If a
        // components step adds an input step and a physics_step one, only the latter runs this
        // frame.
        const auto next = last ? std::upper_bound(steps_.begin(), steps_.end(), last,
                                                  [](const Step* done, const auto& placed) {
                                                      return runs_before(*done, *placed);
                                                  })
                               : steps_.begin();
        if (next == steps_.end()) return;
        last = next->get();
        last->run();
    }
}

std::vector<std::string> FramePhases::names() const {
    std::vector<std::string> names;
    names.reserve(steps_.size());
    for (const auto& step : steps_) names.push_back(step->name);
    return names;
}

}  // namespace engine
