import QtQuick
import Kit

// An action that is paid for by watching an ad.
PrimaryButton {
    tint: Theme.warning
    icon: "video"
}
