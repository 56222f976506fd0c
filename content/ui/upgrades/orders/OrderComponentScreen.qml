import QtQuick
import Kit

ComponentQuestion {
    Script.type: "OrderComponentScreen"
}
