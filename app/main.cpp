// bowstring: the game's executable. Opens the window on the first scene, or runs headless.
#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "content/Content.hpp"
#include "engine/Platform.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/DebugDraw.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"
#include "game/modes/level/LevelAutoplay.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/modes/tryout/TrialAutoplay.hpp"
#include "game/modes/twoplayer/TwoPlayerAutoplay.hpp"

namespace {

struct Options {
    bool headless = false;
    std::string frames;
    std::string scene = content::kFirstScene;
    std::string dataDir;
    unsigned seed = 0;
    bool seedGiven = false;
    std::string language;
    std::string ads = "ready";
    std::string screenshot;
    bool autoplay = false;
    int level = 0;  ///< 1 to 200; 0 when not asked for
    std::string size = "1280x720";
    bool debugDraw = false;
};

// Control characters from the command line would reach the terminal as they are: each becomes
// "\xNN", so the message stays one harmless line.
std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "bowstring: %s\n", printable(message).c_str());
    return 2;
}

// The frame count: decimal digits only, and no more than a signed 64-bit count holds.
std::optional<std::int64_t> parseFrames(const std::string& text) {
    std::int64_t frames = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, frames);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) return std::nullopt;
    return frames;
}

// Why the screenshot cannot go to `path`, checked before the run so that a long run does not end in
// nothing; empty when it can. Nothing is created or removed.
std::string screenshotProblem(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return "needs a file name";
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        return fmt::format("cannot use {}: {}", path, ec.message());
    if (fs::is_directory(status)) return fmt::format("{} is a folder, not a file", path);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return fmt::format("{} is not a regular file", path);
    // The picture is written beside its name, then renamed over it.
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec))
        return fmt::format("cannot write {}: there is no folder {}", path, folder.string());
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return fmt::format("cannot write {}: {}", path, std::generic_category().message(errno));
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Bowstring: a stick-figure archery duel"};
    cli.add_flag("--headless", o.headless, "Run without a window on a virtual clock");
    cli.add_option("--frames", o.frames, "Stop after this many frames");
    cli.add_option("--scene", o.scene, "Start in this scene");
    cli.add_option("--data-dir", o.dataDir, "Keep the player's data in this folder");
    auto* seed = cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--ads", o.ads, "How the stand-in video ads answer: ready, skipped, failed or notready");
    cli.add_option("--screenshot", o.screenshot, "Software-render the last frame and write it to this PNG file");
    cli.add_flag("--autoplay", o.autoplay, "A built-in archer plays the match (in TwoPlayer both sides)");
    cli.add_option("--level", o.level, "Start level N of the campaign (1 to 200)");
    cli.add_option("--size", o.size, "Window size in pixels, WIDTHxHEIGHT (headless: the screenshot's size)");
    cli.add_option("--language", o.language, "Language code to use instead of the device's (en, fr, zh-Hant...)");
    cli.add_flag("--debug-draw", o.debugDraw, "Draw the debug lines (aim solves) over the game");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    // Every option is checked before anything on disk is touched.
    o.seedGiven = seed->count() > 0;
    std::int64_t frames = -1;
    if (cli.count("--frames")) {
        auto parsed = parseFrames(o.frames);
        if (!parsed)
            return fail("--frames: must be a whole number from 0 to 9223372036854775807, not \"" + o.frames +
                        "\"");
        frames = *parsed;
    }
    if (cli.count("--data-dir") && o.dataDir.empty()) return fail("--data-dir: needs a folder name");
    if (cli.count("--level")) {
        if (o.level < 1 || o.level > game::LevelList::kLevelCount)
            return fail("--level: must be 1 to " + std::to_string(game::LevelList::kLevelCount) + ", not " +
                        std::to_string(o.level));
        if (cli.count("--scene")) return fail("--level: the level chooses its own scene; leave out --scene");
    }

    int width = 0, height = 0;
    char sep = 0, rest = 0;
    if (std::sscanf(o.size.c_str(), "%d%c%d%c", &width, &sep, &height, &rest) != 3 || sep != 'x' ||
        width < 1 || height < 1 || width > 16384 || height > 16384)
        return fail("--size: must be WIDTHxHEIGHT in pixels, such as 1280x720, not \"" + o.size + "\"");

    auto adAnswer = eng::services::parseAdAnswer(o.ads);
    if (!adAnswer) return fail("--ads: must be ready, skipped, failed or notready, not \"" + o.ads + "\"");
    if (cli.count("--screenshot"))
        if (std::string problem = screenshotProblem(o.screenshot); !problem.empty())
            return fail("--screenshot: " + problem);
    // Autoplay plays the endless match unless another scene was asked for.
    if (o.autoplay && !cli.count("--scene")) o.scene = "PlayingScene";
    content::registerAll();
    if (!eng::Scenes::exists(o.scene)) return fail("--scene: no scene named \"" + o.scene + "\"");

    if (!o.dataDir.empty()) eng::App::setDataDir(o.dataDir);
    {
        std::error_code ec;
        std::filesystem::create_directories(eng::App::dataDir(), ec);
        if (ec) return fail("--data-dir: cannot create " + eng::App::dataDir() + ": " + ec.message());
    }
    if (!o.language.empty()) eng::App::setLanguageOverride(o.language);

    eng::PlatformOptions platform;
    platform.headless = o.headless;
    platform.width = width;
    platform.height = height;
    // Headless there is no window to report its size: the screen is the one asked for.
    if (o.headless) eng::Screen::set(width, height, eng::Screen::dpi());
    platform.dataDir = eng::App::dataDir();
    platform.adAnswer = *adAnswer;
    platform.screenshotPath = o.screenshot;
    platform.engine.virtualClock = o.headless;
    platform.engine.seed = o.seedGiven ? o.seed : static_cast<unsigned>(std::random_device{}());
    auto game = eng::Platform::start(platform);
    if (!game) return fail("cannot start: " + eng::Platform::lastError());
    eng::DebugDraw::setEnabled(o.debugDraw);

    if (o.level > 0) {
        // Read once the player's store is open: the table's first read opens level 1 in it.
        game::LevelPlayingSceneController::Level = game::LevelList::at(o.level - 1);
        o.scene = game::LevelPlayingSceneController::Level->SceneName;
    }
    if (o.autoplay) {
        eng::GameObject& player = eng::GameObject::create("Autoplay");
        player.add<game::AutoplayArcher>();
        player.add<game::TwoPlayerAutoplay>();
        player.add<game::TrialAutoplay>();
        player.add<game::LevelAutoplay>();
        eng::keepAcrossLoads(player);
    }
    eng::Scenes::loadNow(o.scene);
    game->engine().run(frames);
    // The last frame is written at shutdown.
    if (!game->shutDown()) return fail("--screenshot: could not write " + o.screenshot);
    return 0;
}
