#include "content/Content.hpp"

#include "content/scenes/SceneList.hpp"

namespace content {

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    registerScenes();
}

}  // namespace content
