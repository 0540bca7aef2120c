#pragma once
// The level mode and the two-player match as the game runs them headless with autoplay (app/main.cpp's
// set-up) on a fresh data folder, run to a busy moment: the level's boss fight, or both players
// shooting. The endless match has MatchRun.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Platform.hpp"
#include "engine/render/RendererKind.hpp"

namespace bench {

class ModeRun {
public:
    /// What is moving in the running match at one frame.
    struct Census {
        int sideA = 0;                ///< living archers of the first side (the level's player)
        int sideB = 0;                ///< living archers of the second side (the boss among them)
        bool bossAlive = false;       ///< the level's boss has come and lives
        int arrowsFlying = 0;         ///< projectiles in flight
        int corpseBodiesFalling = 0;  ///< dynamic corpse bones moving down faster than a stumble

        /// One line for skip messages.
        std::string describe() const;
        /// Counts the running match.
        static Census take();
    };
    /// The busy moments measured.
    enum class Mode {
        LevelBoss,  ///< the player against the boss, arrows in flight
        TwoPlayer,  ///< both sides alive and two arrows in flight
    };
    /// Frames a match may run to its busy moment, and the seeds tried (each `kSeedStep` on) when
    /// one has none: a change of play moves the moment rather than failing the benchmarks.
    static constexpr int kBusySlack = 30000;
    static constexpr unsigned kSeedTries = 4, kSeedStep = 10;

    /// Opens a platform with every mode's autoplay, loads the mode's match (`level`, 1 to 200, for
    /// the level mode) and runs it to the first busy frame, trying the next seeds when it has none;
    /// null, with what the matches held in `error`, when none is busy.
    static std::unique_ptr<ModeRun> busy(std::string& error, Mode mode, unsigned seed, int level = 1,
                                         std::optional<eng::RendererKind> renderer = std::nullopt);
    /// Whether the census is the mode's busy moment.
    static bool busy(Mode mode, const Census& census);
    ~ModeRun();
    ModeRun(const ModeRun&) = delete;
    ModeRun& operator=(const ModeRun&) = delete;

    eng::Engine& engine() { return platform_->engine(); }
    /// The frame of the match that `busy` stopped at.
    int busyFrame() const { return frame_; }
    /// The seed of the match that `busy` stopped in.
    unsigned seed() const { return seed_; }

private:
    ModeRun() = default;
    /// A started platform with the autoplay of every mode, silent, and the match loaded.
    static std::unique_ptr<ModeRun> open(Mode mode, unsigned seed, int level,
                                         std::optional<eng::RendererKind> renderer);

    std::filesystem::path dataDir_;
    std::unique_ptr<eng::Platform> platform_;
    int frame_ = 0;
    unsigned seed_ = 0;
};

}  // namespace bench
