#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// What the game asks of the desktop around its window.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void OpenUrl(std::string_view url) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
    virtual void ShowNotification(std::string_view title, std::string_view body) = 0;
    virtual std::string DeviceIdentifier() const = 0;
};

/// Leaves the desktop alone and remembers what it was asked: for runs that nobody watches.
class DetachedShell : public Shell {
public:
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void CopyToClipboard(std::string_view text) override { clipboard = text; }
    void ShowNotification(std::string_view title, std::string_view) override
    {
        notificationTitles.emplace_back(title);
    }
    std::string DeviceIdentifier() const override { return "detached"; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    std::vector<std::string> notificationTitles;
};

std::unique_ptr<Shell> MakeDesktopShell();

}  // namespace services
