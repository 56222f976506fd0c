import QtQuick
import Kit
import "../profile"

// What a game scene shows of the package: the signed-in player's corner, kept current.
ProfileIcon {}
