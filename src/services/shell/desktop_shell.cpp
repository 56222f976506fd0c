/*
 * Carries out the game's requests to the desktop through Qt: links go to the system's handler,
 * text to the clipboard and notifications over the D-Bus session bus. The class holds no state and
 * is reached only as a Shell, through MakeDesktopShell. The clipboard needs a running
 * QGuiApplication.
 */
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "base/log.h"
#include "services/backend/device_id.h"
#include "services/shell/shell.h"

namespace services {
namespace {

QString ToQt(std::string_view text)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class DesktopShell : public Shell {
public:
    void OpenUrl(std::string_view url) override
    {
        if (!QDesktopServices::openUrl(QUrl(ToQt(url)))) {
            base::log::Warning("Nothing on this desktop opens {}", url);
        }
    }

    void CopyToClipboard(std::string_view text) override
    {
        QGuiApplication::clipboard()->setText(ToQt(text));
    }

    /// By the freedesktop.org notification protocol; a desktop without it shows nothing.
    void ShowNotification(std::string_view title, std::string_view body) override
    {
        // D-Bus arguments are typed, so this must stay unsigned and the duration signed.
        constexpr uint kReplacesNone = 0;
        constexpr int kUsualDuration = -1;
        const QString service = "org.freedesktop.Notifications";
        auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications",
                                                   service, "Notify");
        call << QGuiApplication::applicationDisplayName() << kReplacesNone
             << QString("applications-games") << ToQt(title) << ToQt(body) << QStringList()
             << QVariantMap() << kUsualDuration;
        // Sent without waiting for a reply, so a missing service does not hold up the game.
        QDBusConnection::sessionBus().send(call);
    }

    std::string DeviceIdentifier() const override { return SystemDeviceID(); }
};

}  // namespace

std::unique_ptr<Shell> MakeDesktopShell()
{
    return std::make_unique<DesktopShell>();
}

}  // namespace services
