#pragma once

#include <string>
#include <string_view>

namespace services {

/// What the game asks of the desktop around its window.
class Shell {
public:
    virtual ~Shell() = default;

    virtual bool OpenUrl(std::string_view url) = 0;
    virtual bool CopyToClipboard(std::string_view text) = 0;
    virtual void ShowNotification(std::string_view title, std::string_view body) = 0;
    virtual std::string DeviceIdentifier() const = 0;
};

}  // namespace services
