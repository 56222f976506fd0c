#pragma once

class QQuickWindow;

namespace ui {

/// Makes the window's Escape key, and a phone's back key, click the topmost control that goes back
/// and is not covered. Asking twice does no harm.
void WatchBackKey(QQuickWindow* window);

}  // namespace ui
