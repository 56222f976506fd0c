/*
 * Compares the host's text only; a name other than "localhost" is not looked up.
 */
#pragma once

#include <QHostAddress>
#include <QUrl>

namespace services {

inline bool IsThisMachine(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

}  // namespace services
