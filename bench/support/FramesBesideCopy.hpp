#pragma once
// Whole engine frames, each followed on the same thread clock by a step of a plain Box2D copy of the
// world the engine just stepped (WorldCopy), made again whenever the world's make-up changes: what
// the frame costs next to what Box2D alone costs for the same world.
#include <memory>
#include <string>

#include "bench/support/WorldCopy.hpp"
#include "engine/core/Engine.hpp"

namespace bench {

class FramesBesideCopy {
public:
    explicit FramesBesideCopy(eng::Engine& engine) : engine_(engine) {}

    /// One engine frame and one step of the copy; the frame's thread seconds, or a negative value
    /// (with the reason in `error`) when the world cannot be copied.
    double frame(std::string& error);

    /// Thread seconds of the engine's frames and of the copy's steps so far.
    double frames() const { return frames_; }
    double raw() const { return raw_; }
    /// Copies made (one at the start, one per change of the world's make-up).
    int copies() const { return copies_; }
    /// Bodies in the latest copy.
    int bodies() const;

private:
    eng::Engine& engine_;
    std::unique_ptr<WorldCopy> copy_;
    double frames_ = 0, raw_ = 0;
    int copies_ = 0;
};

}  // namespace bench
