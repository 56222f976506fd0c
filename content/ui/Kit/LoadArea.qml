import QtQuick
import Kit

// Content that is read from the server and is not a list: its children show once a window has
// marked it shown or empty (ui::LoadArea), the kit's waiting sign or failed line stand in their
// place until then. Bind what the empty case shows to `loadState === "empty"`.
Item {
    id: root

    default property alias content: body.data
    // "" until a window drives it, then "waiting", "shown", "empty" or "failed".
    property string loadState
    readonly property bool answered: loadState === "" || loadState === "shown" || loadState === "empty"

    Item {
        id: body
        anchors.fill: parent
        visible: root.answered
    }
    LoadSign { load: root.loadState }
}
