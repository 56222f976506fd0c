import QtQuick
import Kit

// A part of the race's interface that code shows by its name.
View {
    viewCategory: "Race"
    visible: false
}
