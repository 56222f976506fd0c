import QtQuick
import World

// A dark showroom with a lit turntable.
Stage {
    name: "Dealer"
    probeName: "Showroom"
}
