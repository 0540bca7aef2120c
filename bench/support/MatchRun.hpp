#pragma once
// The endless match as the game runs it headless with autoplay (app/main.cpp's set-up) on a fresh
// data folder, so the same seed always plays the same match with the same store writes.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Platform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/RendererKind.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"

namespace bench {

class MatchRun {
public:
    /// A busy moment to measure: a match's seed and the frame from which it is looked for.
    struct Moment {
        unsigned seed;
        int from;
    };
    /// The measured moments. How costly a frame is next to its physics depends on what the
    /// moment holds (a ragdoll falling, arrows in flight, fighters standing), so several are taken.
    static constexpr std::array<Moment, 3> kMoments = {{{4, 0}, {5, 0}, {6, 0}}};
    /// Frames past a moment's `from` that `busy` may run on to the next busy one, and the seeds
    /// after the moment's own (each `kSeedStep` on) it may try when a match has none: any change of
    /// play moves the moment rather than failing the benchmarks.
    static constexpr int kBusySlack = 6000;
    static constexpr unsigned kSeedTries = 6, kSeedStep = 10;

    /// A started platform with the autoplay archer and no scene loaded yet.
    static std::unique_ptr<MatchRun> open(std::optional<eng::RendererKind> renderer = std::nullopt,
                                          unsigned seed = kMoments[0].seed);
    /// Opens, loads the moment's match and runs it to the first busy frame from the moment's own
    /// within the slack, trying the next seeds when it has none; null, with what the matches held in
    /// `error`, when none is busy, so nothing times an idle scene by mistake.
    static std::unique_ptr<MatchRun> busy(std::string& error, std::optional<eng::RendererKind> renderer = std::nullopt,
                                          Moment moment = kMoments[0]);
    ~MatchRun();
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    /// Loads the endless match now (outside a frame, as the executable starts it).
    void loadMatch();
    /// Whether the match has its controller and a living player, ready to play.
    static bool matchReady();

    eng::Engine& engine() { return platform_->engine(); }
    /// The frame of the match that `busy` stopped at (0 when the match was not run by it).
    int busyFrame() const { return frame_; }
    /// The seed of the match that `busy` stopped in.
    unsigned seed() const { return seed_; }
    /// The autoplay archer (it lives across loads).
    game::AutoplayArcher& autoplay() { return *autoplay_; }

private:
    MatchRun() = default;

    std::filesystem::path dataDir_;
    std::unique_ptr<eng::Platform> platform_;
    eng::Ref<game::AutoplayArcher> autoplay_;
    int frame_ = 0;
    unsigned seed_ = 0;
};

}  // namespace bench
