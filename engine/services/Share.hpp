#pragma once
// Sharing and outbound links as the game sees them: the share sheet and opening a web address.
#include <filesystem>
#include <string_view>

#include "engine/services/Service.hpp"

namespace eng::services {

class Share : public Service {
public:
    /// Opens the share sheet with `text` under `subject`; `chooserTitle` heads the app chooser.
    virtual void shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) = 0;
    /// Opens the share sheet with `text` and the file at `file` (of type `mimeType`) attached.
    virtual void shareFile(std::string_view text, const std::filesystem::path& file,
                           std::string_view mimeType, std::string_view chooserTitle) = 0;
    /// Opens `url` in the browser (or the store app for a store page).
    virtual void openUrl(std::string_view url) = 0;
    /// Writes what the screen shows now to `file` as a PNG; false when it could not.
    virtual bool captureScreen(const std::filesystem::path& file) = 0;
};

}  // namespace eng::services
