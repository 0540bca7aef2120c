#pragma once
// The desktop's share sheet and browser: a shared text goes to the clipboard, an address to the
// system browser; without a window both are only logged. Every call is recorded.
#include "engine/services/CallRecord.hpp"
#include "engine/services/Share.hpp"

namespace eng::services {

class LocalShare : public Share {
public:
    /// `windowed`: a window exists, so the clipboard and the browser may be used.
    explicit LocalShare(bool windowed) : windowed_(windowed) {}

    void shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) override;
    void shareFile(std::string_view text, const std::filesystem::path& file, std::string_view mimeType,
                   std::string_view chooserTitle) override;
    void openUrl(std::string_view url) override;
    /// Draws the current frame in software (the window's pixels) and writes it.
    bool captureScreen(const std::filesystem::path& file) override;

    /// What was shared ("share", "shareFile"), opened ("openUrl") and captured ("capture").
    const CallRecord& calls() const { return calls_; }

private:
    bool windowed_;
    CallRecord calls_;
};

}  // namespace eng::services
