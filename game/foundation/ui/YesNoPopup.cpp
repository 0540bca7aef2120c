/*
 * Builds the window from its template, fills in the texts and clones one button per label. All the
 * buttons share one flag and one callback, which outlive this call through the listeners.
 */
#include "game/foundation/ui/YesNoPopup.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/util/FuncGO.hpp"

namespace game {

YesNoPopup* YesNoPopup::ShowPopup(const std::string& title, const std::string& content,
                                  const std::vector<std::string>& Buttons, std::function<void(int)> OnFinish) {
    YesNoPopup* window = FuncGO::InstantiatePopup<YesNoPopup>(resourceName);
    if (!window) return nullptr;
    if (window->Title) window->Title->setText(title);
    if (window->Content) window->Content->setText(content);
    // Without a template the window opens with no buttons, and OnFinish is never called.
    if (!window->ButtonTemplate) return window;
    eng::GameObject& templ = window->ButtonTemplate->gameObject();
    // The template stays hidden; each clone is labelled and wired before it is activated.
    templ.setActive(false);
    // One flag per window: the first answer wins, later clicks (also during the closing animation)
    // do nothing.
    auto answered = std::make_shared<bool>(false);
    auto finish = std::make_shared<std::function<void(int)>>(std::move(OnFinish));
    eng::Ref<Popup> popup = window->popup;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        eng::GameObject& copy = eng::instantiate(templ, templ.parent());
        if (auto* label = copy.getInChildren<eng::Text>(true)) label->setText(Buttons[i]);
        if (auto* button = copy.get<eng::Button>()) {
            int index = static_cast<int>(i);
            button->onClick.addListener(copy, [answered, finish, popup, index] {
                // The flag is set before the callback runs, so a click raised from inside OnFinish
                // is ignored too. The popup is tested afterwards because the callback may have
                // destroyed it.
                if (*answered) return;
                *answered = true;
                if (*finish) (*finish)(index);
                if (popup) popup->hide();
            });
        }
        copy.setActive(true);
    }
    return window;
}

}  // namespace game
