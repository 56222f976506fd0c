import QtQuick

// What lives for the process, in front of every scene.
Item {}
