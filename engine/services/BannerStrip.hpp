#pragma once
// The window's picture of the ad stand-in's banner: a strip of the banner's height along its screen
// edge while a banner is on screen; a click on it is a tap on the banner.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Text.hpp"

namespace eng::services {

/// Follows the installed ad stand-in each frame (it may be replaced at any time, so it is looked up
/// rather than kept); shows nothing when the installed service is not the stand-in.
class BannerStrip : public Cloneable<BannerStrip>, public IPointerClickHandler {
public:
    /// Builds the strip's layer, kept across scene loads; it shows once a banner does.
    static BannerStrip& create();

    /// Shows, hides and places the strip as the banner is now.
    void lateUpdate() override;
    /// Taps the banner.
    void onPointerClick(const PointerEventData& e) override;

private:
    Ref<GameObject> layer_, bar_, edge_;
    Ref<Text> caption_;
};

}  // namespace eng::services
