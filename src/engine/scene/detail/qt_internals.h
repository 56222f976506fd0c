#pragma once

// The private Qt headers that the scene tree needs. They use keywords that our build turns off.
#define emit
#define signals public
#define slots
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>
#undef emit
#undef signals
#undef slots
