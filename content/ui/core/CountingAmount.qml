import QtQuick
import Kit

// An Amount that counts to its new value. Binds as a CountingNumbers and as a ui::Text.
Amount {
    Script.type: "CountingNumbers"

    text: "0"
}
