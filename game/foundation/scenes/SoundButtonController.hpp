#pragma once
// The stored sound switch ("sound", on when exactly 1), which drives the master volume of every
// sound and both music tracks; as a component, a toggle button showing the current state.
#include <memory>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace game {

class SoundButtonController : public eng::Cloneable<SoundButtonController> {
public:
    static constexpr std::string_view soundKey = "sound";

    /// Reads the stored switch, applies it to the master volume and says whether sound is on.
    static bool isSoundEnable();
    /// Stores the switch and applies it.
    static void enableSound(bool enable);
    /// Sets the master volume only (nothing stored).
    static void _enableAudio(bool enable);

    /// The picture while sound is on.
    std::shared_ptr<eng::Sprite> soundOn;
    /// The picture while sound is off.
    std::shared_ptr<eng::Sprite> soundOff;

    void awake() override;
    /// Flips the stored switch and shows the new state.
    void clicked();

private:
    void showState();
    eng::Ref<eng::Image> image_;
};

}  // namespace game
