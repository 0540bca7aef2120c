// bowstring: the game's executable. Opens the window on the first scene, or runs headless.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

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
#include "game/modes/tryout/TrialAutoplay.hpp"
#include "game/modes/twoplayer/TwoPlayerAutoplay.hpp"

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    std::string scene = content::kFirstScene;
    std::string dataDir;
    unsigned seed = 0;
    bool seedGiven = false;
    std::string language;
    std::string ads = "ready";
    std::string screenshot;
    bool autoplay = false;
    std::string size = "1280x720";
    bool debugDraw = false;
};

int fail(const std::string& message) {
    std::fprintf(stderr, "bowstring: %s\n", message.c_str());
    return 2;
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
    o.seedGiven = seed->count() > 0;
    if (o.frames < -1 || (o.frames < 0 && cli.count("--frames"))) return fail("--frames: must be 0 or more");

    int width = 0, height = 0;
    char sep = 0, rest = 0;
    if (std::sscanf(o.size.c_str(), "%d%c%d%c", &width, &sep, &height, &rest) != 3 || sep != 'x' ||
        width < 1 || height < 1 || width > 16384 || height > 16384)
        return fail("--size: must be WIDTHxHEIGHT in pixels, such as 1280x720, not \"" + o.size + "\"");

    auto adAnswer = eng::services::parseAdAnswer(o.ads);
    if (!adAnswer) return fail("--ads: must be ready, skipped, failed or notready, not \"" + o.ads + "\"");
    if (!o.dataDir.empty()) eng::App::setDataDir(o.dataDir);
    {
        std::error_code ec;
        std::filesystem::create_directories(eng::App::dataDir(), ec);
        if (ec) return fail("--data-dir: cannot create " + eng::App::dataDir() + ": " + ec.message());
    }
    if (!o.language.empty()) eng::App::setLanguageOverride(o.language);

    // Autoplay plays the endless match unless another scene was asked for.
    if (o.autoplay && !cli.count("--scene")) o.scene = "PlayingScene";
    content::registerAll();
    if (!eng::Scenes::exists(o.scene)) return fail("--scene: no scene named \"" + o.scene + "\"");

    if (!o.screenshot.empty()) {
        // A stale file must not pass for this run's picture.
        std::error_code ec;
        std::filesystem::remove(o.screenshot, ec);
    }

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

    if (o.autoplay) {
        eng::GameObject& player = eng::GameObject::create("Autoplay");
        player.add<game::AutoplayArcher>();
        player.add<game::TwoPlayerAutoplay>();
        player.add<game::TrialAutoplay>();
        eng::keepAcrossLoads(player);
    }
    eng::Scenes::loadNow(o.scene);
    game->engine().run(o.frames);
    game.reset();  // the last frame is written at shutdown
    if (!o.screenshot.empty() && !std::filesystem::exists(o.screenshot))
        return fail("--screenshot: could not write " + o.screenshot);
    return 0;
}
