#pragma once
// Application control: quit, frame rate, the device language, the data folder, pause and resume.
#include <functional>
#include <string>

#include "engine/core/Event.hpp"

namespace eng {

class App {
public:
    /// Quits at the end of this frame, after tearing every object down (a load asked for in the
    /// same frame is dropped).
    static void quit();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    /// Keep running while the window is in the background.
    static bool runInBackground();
    static void setRunInBackground(bool on);

    /// ISO code of the device's first preferred language ("en", "pt", "zh-Hant"...); an override wins.
    static std::string deviceLanguageCode();
    /// Overrides the device language (tests, the command line); empty restores the device's.
    static void setLanguageOverride(std::string code);

    /// The folder of the player's data (store, logs of the service stand-ins).
    static const std::string& dataDir();
    static void setDataDir(std::string dir);

    /// Raised on the main thread when the window goes to the background and comes back.
    static Event<>& onPause();
    static Event<>& onResume();
};

}  // namespace eng
