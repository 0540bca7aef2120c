#pragma once
// A question window built on the fly with any number of labelled buttons; it reports the index of
// the first button pressed, once, then closes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/Popup.hpp"

namespace game {

class YesNoPopup : public eng::Cloneable<YesNoPopup> {
public:
    /// The template of every answer button; its parent row receives the clones.
    eng::Ref<eng::Button> ButtonTemplate;
    /// The title text.
    eng::Ref<eng::Text> Title;
    /// The question text.
    eng::Ref<eng::Text> Content;
    /// The popup of the same window.
    eng::Ref<Popup> popup;

    /// The template the window is created from.
    static constexpr const char* resourceName = "YesNoPopup";
    /// Opens the window under the top canvas with one button per label; `OnFinish` hears the index of
    /// the first button clicked. Returns the window, or null when it could not be created.
    static YesNoPopup* ShowPopup(const std::string& title, const std::string& content,
                                 const std::vector<std::string>& Buttons, std::function<void(int)> OnFinish);
};

}  // namespace game
