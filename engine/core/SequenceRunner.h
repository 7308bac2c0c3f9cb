#pragma once

#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;
class World;

// Keeps every running timed sequence with its owner and resumes those whose wait is over, once
// a frame.
class SequenceRunner {
public:
    explicit SequenceRunner(World& world) : world_(world) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    SequenceId start(Component& owner, Sequence sequence);
    void resume_due();
    void stop(SequenceId id);
    void stop_owned_by(const Component& owner);
    std::size_t running_count() const;

private:
    struct Entry {
        SequenceId id;
        const Component* owner;
        Sequence::Handle handle;
        bool running = false;
        bool stopped = false;
    };

    void resume(std::size_t index);
    void stop_entry(Entry& entry);
    void drop_finished();

    World& world_;
    std::vector<Entry> entries_;
    SequenceId next_id_ = 1;
};

}  // namespace engine
