#pragma once
// The endless match as the game runs it headless with autoplay (app/main.cpp's set-up) on a fresh
// data folder, so the same seed always plays the same match with the same store writes.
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
    /// Seed of the measured match.
    static constexpr unsigned kSeed = 15;
    /// Frame of that match at which it is busy (`busy` checks it).
    static constexpr int kBusyFrame = 2380;
    /// Frames past kBusyFrame that `busy` may run on to the next busy one, so that a small change of
    /// play moves the measured moment rather than failing the benchmarks.
    static constexpr int kBusySlack = 600;

    /// A started platform with the autoplay archer and no scene loaded yet.
    static std::unique_ptr<MatchRun> open(std::optional<eng::RendererKind> renderer = std::nullopt,
                                          unsigned seed = kSeed);
    /// Opens, loads the match and runs it to the busy frame (or the first busy one within the
    /// slack); null, with what the match holds in `error`, when none is busy, so nothing times an
    /// idle scene by mistake.
    static std::unique_ptr<MatchRun> busy(std::string& error, std::optional<eng::RendererKind> renderer = std::nullopt);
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
    /// The autoplay archer (it lives across loads).
    game::AutoplayArcher& autoplay() { return *autoplay_; }

private:
    MatchRun() = default;

    std::filesystem::path dataDir_;
    std::unique_ptr<eng::Platform> platform_;
    eng::Ref<game::AutoplayArcher> autoplay_;
    int frame_ = 0;
};

}  // namespace bench
