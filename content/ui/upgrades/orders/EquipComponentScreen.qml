import QtQuick
import Kit

ComponentQuestion {
    Script.type: "EquipComponentScreen"
}
