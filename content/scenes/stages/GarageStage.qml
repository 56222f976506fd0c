import QtQuick
import World

// The player's brick garage.
Stage {
    name: "Garage"
    probeName: "Showroom"
    lightColor: "#FFEEDC"
}
