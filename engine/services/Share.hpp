#pragma once
// Sharing and outbound links as the game sees them: the share sheet and opening a web address.
#include <string_view>

#include "engine/services/Service.hpp"

namespace eng::services {

class Share : public Service {
public:
    /// Opens the share sheet with `text` under `subject`; `chooserTitle` heads the app chooser.
    virtual void shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) = 0;
    /// Opens `url` in the browser (or the store app for a store page).
    virtual void openUrl(std::string_view url) = 0;
};

}  // namespace eng::services
