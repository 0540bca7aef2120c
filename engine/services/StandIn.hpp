#pragma once
// What the stand-ins of the answering services share: a record of every call, and callbacks
// held back to the next poll, as the real service answers later.
#include <filesystem>
#include <utility>

#include "engine/services/CallQueue.hpp"
#include "engine/services/CallRecord.hpp"

namespace eng::services {

template <class Interface>
class StandIn : public Interface {
public:
    /// Runs the callbacks held back since the last poll.
    void poll() override { pending_.run(); }
    /// What the service was asked.
    const CallRecord& calls() const { return calls_; }

protected:
    /// Records to `file` as JSON lines; in memory only when it is empty.
    explicit StandIn(std::filesystem::path file = {}) : calls_(std::move(file)) {}

    CallRecord calls_;
    CallQueue pending_;
};

}  // namespace eng::services
