/*
 * Sets up the device's services and keeps live platforms in a chain, with `current` as the newest
 * and `outer` as the one before it. The free functions work on the current one.
 */
#include "services/platform.h"

#include <stdexcept>
#include <utility>

#include "engine/storage/storage.h"
#include "services/analytics/file_analytics.h"
#include "services/notifications/local_notifications.h"

namespace services {
namespace {

Platform* current = nullptr;

std::filesystem::path AnalyticsFile()
{
    const std::filesystem::path& folder = engine::Storage::Current().Folder();
    // With no folder the path stays empty instead of naming a file in the working directory.
    return folder.empty() ? folder : folder / "analytics.jsonl";
}

}  // namespace

// `outer` is declared last, so a member that throws leaves `current` as it was.
Platform::Platform(std::unique_ptr<Shell> ownShell)
    : shell(std::move(ownShell)),
      analytics(std::make_unique<FileAnalytics>(AnalyticsFile())),
      notifications(std::make_unique<LocalNotifications>(*shell)),
      links(LinkSettings::Load()),
      outer(std::exchange(current, this))
{
}

Platform::~Platform()
{
    current = outer;
}

Platform& Platform::Current()
{
    if (!current) throw std::logic_error("No platform is set up");
    return *current;
}

const LinkSettings& Links()
{
    return Platform::Current().links;
}

void OpenLink(std::string_view address)
{
    if (!address.empty()) Platform::Current().shell->OpenUrl(address);
}

void CopyToClipboard(std::string_view text)
{
    Platform::Current().shell->CopyToClipboard(text);
}

}  // namespace services
