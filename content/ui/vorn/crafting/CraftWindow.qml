import QtQuick
import Kit
import "../currency"

// The forge: the player's blueprints at the left, the place to drop one in the middle, and what
// it makes and needs at the right.
Page {
    id: forge
    Script.type: "CraftingWindow"
    objectName: "forge"

    visible: true
    barHeight: 0
    title: qsTr("Forge")
    subtitle: qsTr("Drag a blueprint onto the bench to build its part")
    header: [
        // The player's balances, as the lobby shows them.
        Item {
            width: 460; height: 56
            anchors.verticalCenter: parent.verticalCenter

            CurrencyPanel {
                anchors.fill: undefined
                x: Theme.margin; y: -16
                width: parent.width; height: parent.height
            }
        },
        IconButton {
            objectName: "closeForge"
            icon: "close"
            iconSize: 30
            goesBack: true
            soundType: "ClickCancel"
            onClicked: Script.call("CloseWindow")
        }
    ]

    readonly property real columnWidth: Math.min(330, (width - 4 * Theme.margin) / 3)

    Panel {
        id: recipes
        width: forge.columnWidth
        height: parent.height

        Caption { id: recipesTitle; x: 18; y: 14; text: qsTr("Blueprints") }
        ScrollView {
            id: itemsScroller
            Script.type: "RecipeInventory, BaseScroller"


            anchors { fill: parent; topMargin: 44; margins: 14 }
            lanes: 2
            spacing: 10
            interactive: contentHeight > height
            empty: contentHeight <= 0
            // A blueprint on the bench is still the player's.
            emptyText: rootDrop.children.length > 0 ? qsTr("Your last blueprint is on the bench.")
                                                    : qsTr("No blueprints yet. The Workshop store sells them.")
            emptyIcon: rootDrop.children.length > 0 ? "arrow-right-bold" : "wrench"
        }
    }
    Panel {
        id: dropArea
        Script.type: "CraftDropArea"
        anchors { left: recipes.right; leftMargin: Theme.margin; top: parent.top }
        width: forge.columnWidth
        height: Math.min(parent.height - craftButton.height - Theme.margin, 380)

        Plate {
            anchors { fill: parent; margins: 18 }
            cut: 12
            color: "transparent"
            borderColor: dragAndDropNotification.visible ? Theme.brightLine : Theme.alpha(Theme.accent, 0.7)
        }
        Column {
            id: dragAndDropNotification
            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 10

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "arrow-down-bold"; size: 56; color: Theme.steel }
            Paragraph {
                horizontalAlignment: Text.AlignHCenter
                color: Theme.steel
                text: qsTr("Drop a blueprint here")
            }
        }
        Item {
            id: rootDrop
            anchors.centerIn: parent
            width: 132; height: 150  // The size of a recipe slot, which sits here at its origin.
        }
    }
    PrimaryButton {
        id: craftButton
        objectName: "craftButton"
        anchors { horizontalCenter: dropArea.horizontalCenter; top: dropArea.bottom; topMargin: Theme.margin }
        width: dropArea.width
        height: 64
        text: qsTr("Craft")
        icon: "wrench"
        onClicked: Script.call("CraftItem")
    }
    Panel {
        anchors { left: dropArea.right; leftMargin: Theme.margin; right: parent.right; top: parent.top; bottom: parent.bottom }

        EmptyState {
            visible: !dependencyDrawer.visible
            icon: "wrench"
            text: qsTr("Put a blueprint on the bench to see what it builds and what it takes.")
        }

        RecipeDependencyDrawer {
            id: dependencyDrawer
            anchors { fill: parent; margins: 18 }
            // The needs take what the made item leaves.
            listHeight: height - 120 - 14 - 8 - 22
            visible: false
        }
    }
}
