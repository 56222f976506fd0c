import QtQuick
import Kit

// A reward row for a total: larger, and on a coloured plate.
RewardRow {
    id: root

    property color tint

    height: 84
    size: 33
    useGradient: false
    holderImage.horizontal: true
    holderImage.color: Theme.alpha(tint, 0.34)
    holderImage.color2: Theme.alpha(tint, 0.05)
    holderImage.borderColor: Theme.alpha(tint, 0.7)
}
