#pragma once
// What every outside service has in common: it is polled once per frame on the main thread.

namespace eng::services {

/// An outside service the game talks to. Its callbacks run on the main thread inside `poll()`,
/// unless its interface says otherwise.
class Service {
public:
    virtual ~Service() = default;
    /// Delivers what the service has for the game; once per frame, on the main thread.
    virtual void poll() {}
};

}  // namespace eng::services
