#pragma once
// A component that records the clip events it receives, for the animation tests.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handlers.hpp"

namespace anim_test {

class Recorder : public eng::Cloneable<Recorder> {
public:
    std::vector<std::string> calls;  ///< "handler:argument" in the order received
    void hit(int n) { calls.push_back("hit:" + std::to_string(n)); }
    void mark() { calls.push_back("mark"); }
    int count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
    static void registerHandlers() {
        eng::Handlers::add<Recorder>("hit", &Recorder::hit);
        eng::Handlers::add<Recorder>("mark", &Recorder::mark);
    }
};

}  // namespace anim_test
