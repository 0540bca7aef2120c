/*
 * Keeps process-wide application settings in file-level variables, works out the language and data
 * folder from the platform unless told otherwise, and passes quit requests to the engine.
 */
#include "engine/core/App.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Engine.hpp"

namespace eng {
namespace {
int frameRate = 60;
bool background = false;
std::string languageOverride;
std::string dataFolder;
}  // namespace

void App::quit() {
    if (Engine::exists()) Engine::current().requestQuit();
}
int App::targetFrameRate() { return frameRate; }
void App::setTargetFrameRate(int fps) { frameRate = fps; }
bool App::runInBackground() { return background; }
void App::setRunInBackground(bool on) { background = on; }

std::string App::deviceLanguageCode() {
    if (!languageOverride.empty()) return languageOverride;
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            code = locales[0].language;
            // Language "pt" with country "BR" gives "pt-BR"; without a country it stays "pt".
            if (locales[0].country) code += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
    }
    return code;
}

void App::setLanguageOverride(std::string code) { languageOverride = std::move(code); }

const std::string& App::dataDir() {
    // Worked out on the first call and kept; setting an empty folder makes the next call work it
    // out again. An environment variable set to nothing counts as unset.
    if (dataFolder.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            dataFolder = std::string(xdg) + "/bowstring";
        else if (home && *home)
            dataFolder = std::string(home) + "/.local/share/bowstring";
        else
            dataFolder = "bowstring-data";
    }
    return dataFolder;
}

void App::setDataDir(std::string dir) { dataFolder = std::move(dir); }

Event<>& App::onPause() {
    // Created on the first call, so it is ready even for a subscriber in another file's static
    // initialisation.
    static Event<> e;
    return e;
}

Event<>& App::onResume() {
    static Event<> e;
    return e;
}

}  // namespace eng
