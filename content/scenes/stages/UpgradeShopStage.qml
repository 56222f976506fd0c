import QtQuick
import World

// A tuner's workshop.
Stage {
    name: "UpgradeShop"
    probeName: "Showroom"
    lightColor: "#E8F0FF"
}
