import QtQuick
import Kit

// A one-line text field.
PointerArea {
    id: root

    property alias text: field.text
    property alias placeholder: hint.text
    property alias maximumLength: field.maximumLength
    property alias validator: field.validator
    property alias font: field.font
    property alias horizontalAlignment: field.horizontalAlignment
    property alias icon: glyph.name
    property alias placeholderItem: hint
    property bool password: false
    readonly property alias typing: field.activeFocus

    signal accepted()
    signal editingFinished()

    function startTyping() {
        field.forceActiveFocus()
    }

    implicitWidth: 360
    implicitHeight: 52
    opacity: interactable ? 1 : Theme.disabledOpacity
    onPressed: startTyping()
    onVisibleChanged: if (!visible) field.focus = false

    Plate {
        anchors.fill: parent
        cut: 8
        color: Theme.well
        borderColor: field.activeFocus ? Theme.accent : Theme.brightLine
    }
    Icon { id: glyph; x: 14; y: (root.height - height) / 2; size: 22; color: Theme.steel }
    Label {
        id: hint
        anchors.fill: field
        visible: !field.text && !field.preeditText
        color: Theme.alpha(Theme.steel, 0.8)
        horizontalAlignment: field.horizontalAlignment
    }
    TextInput {
        id: field
        anchors { fill: parent; leftMargin: glyph.name ? 46 : 16; rightMargin: 16 }
        enabled: root.interactable
        clip: contentWidth > width
        color: Theme.text
        selectionColor: Theme.accent
        selectByMouse: true
        font { family: Theme.bodyFont; pixelSize: 18; weight: Font.Medium }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        activeFocusOnTab: true
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
    }
}
