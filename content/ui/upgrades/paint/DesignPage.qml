import QtQuick
import Kit
import "../customisation"

// The screen of one design category.
BoothScreen {
    // The shared picker, for screens that edit a colour.
    property Item colorPicker: null

    viewCategory: "Paint"
}
