#pragma once
// The scene list: builders registered by name and build index, loaded at the end of the frame.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Scene;

class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    /// Registers a scene under its name and build index (content does this once per process).
    static void add(std::string name, int buildIndex, Builder builder);
    static bool exists(std::string_view name);
    /// Asks for a load at the end of this frame; the last request of a frame wins. Unknown: error log.
    static void load(std::string_view name);
    static void load(int buildIndex);
    /// Loads the active scene again.
    static void reload();
    /// Loads a scene now, outside a frame (start-up and tests).
    static bool loadNow(std::string_view name);
    static const std::string& activeSceneName();
    static int activeSceneIndex();
    /// Number of registered scenes.
    static int count();
};

}  // namespace eng
