#include "engine/core/SequenceRunner.h"

#include <algorithm>

namespace engine {

SequenceRunner::~SequenceRunner() {
    for (Entry& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

SequenceId SequenceRunner::start(Component& owner, Sequence sequence) {
    Sequence::Handle handle = sequence.release();
    if (!handle) return 0;
    handle.promise().world = &world_;
    const SequenceId id = next_id_++;
    entries_.push_back({id, &owner, handle});
    // Finished entries are dropped only between passes: a step of resume_due() may be starting
    // this one, and the pass must keep its places.
    resume(entries_.size() - 1);
    return id;
}

void SequenceRunner::resume(std::size_t index) {
    entries_[index].running = true;
    Sequence::Handle handle = entries_[index].handle;
    handle.promise().resume_when = nullptr;
    handle.resume();
    // The sequence may have started others, so the vector may have moved.
    Entry& entry = entries_[index];
    entry.running = false;
    if (entry.stopped || handle.done()) stop_entry(entry);
}

void SequenceRunner::resume_due() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle) continue;
        const auto& condition = entries_[i].handle.promise().resume_when;
        if (condition && !condition()) continue;
        resume(i);
    }
    drop_finished();
}

void SequenceRunner::stop(SequenceId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) stop_entry(entry);
    }
}

void SequenceRunner::stop_owned_by(const Component& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) stop_entry(entry);
    }
}

void SequenceRunner::stop_entry(Entry& entry) {
    if (!entry.handle) return;
    if (entry.running) {
        // A sequence that stops its own owner finishes its current step first.
        entry.stopped = true;
        return;
    }
    entry.handle.destroy();
    entry.handle = {};
}

void SequenceRunner::drop_finished() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& entry) { return !entry.handle; }),
                   entries_.end());
}

std::size_t SequenceRunner::running_count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& entry) { return static_cast<bool>(entry.handle); }));
}

}  // namespace engine
