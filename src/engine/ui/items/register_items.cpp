/*
 * Registers the kit's C++ items as QML types in one module as the application starts.
 */
#include <QCoreApplication>
#include <QQmlEngine>

#include "engine/ui/items/chart_item.h"
#include "engine/ui/items/clip_item.h"
#include "engine/ui/items/picture_item.h"
#include "engine/ui/items/plate_item.h"
#include "engine/ui/items/pointer_item.h"
#include "engine/ui/items/ring_item.h"
#include "engine/ui/items/view_item.h"

namespace ui {

/// Adds the items that the kit is built on to the QML module `Holeshot`.
static void RegisterItems()
{
    // The QML name may differ from the class name; QML files depend on the string.
    qmlRegisterType<ChartItem>("Holeshot", 1, 0, "ChartCanvas");
    qmlRegisterType<ClipItem>("Holeshot", 1, 0, "Clip");
    qmlRegisterType<PictureItem>("Holeshot", 1, 0, "Picture");
    qmlRegisterType<PlateItem>("Holeshot", 1, 0, "Plate");
    qmlRegisterType<PointerItem>("Holeshot", 1, 0, "PointerArea");
    qmlRegisterType<RingItem>("Holeshot", 1, 0, "Ring");
    qmlRegisterType<ViewItem>("Holeshot", 1, 0, "View");
}

// Runs when the QCoreApplication is constructed, so QML loaded after that finds the types.
Q_COREAPP_STARTUP_FUNCTION(RegisterItems)

}  // namespace ui
