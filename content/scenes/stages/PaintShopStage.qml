import QtQuick
import World

// A paint booth, in neutral light so that colours show true.
Stage {
    name: "PaintShop"
}
