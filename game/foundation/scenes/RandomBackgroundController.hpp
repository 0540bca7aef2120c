#pragma once
// The arena's backdrop: one of six pictures drawn by weight, kept across scene loads until a level
// screen asks for a new one, and never the same picture twice in a row.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace game {

class RandomBackgroundController : public eng::Cloneable<RandomBackgroundController> {
public:
    /// One picture of the table and its weight.
    struct BackgroundResourceInfo {
        std::string ResourcesName;  ///< the picture's resource name
        float ratio = 0;            ///< its weight
        /// The picture, loaded by name.
        std::shared_ptr<eng::Sprite> getSprite() const;
    };

    /// The index in the table of the picture shown (-1 before the first draw).
    static inline int lastbackgroundIndex = -1;
    /// Set by the level screens to have the next backdrop draw a new picture.
    static inline bool renewBackground = false;

    /// The picture display the backdrop sets.
    eng::Ref<eng::Image> image;

    /// The pictures in table order.
    static std::vector<BackgroundResourceInfo> table();
    /// Draws a picture when none was drawn or a new one was asked for, else keeps it; returns its index.
    static int choose();

    /// Logs the game time and the renew request, then shows the chosen picture.
    void start() override;
};

}  // namespace game
