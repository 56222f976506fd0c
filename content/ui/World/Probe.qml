import QtQuick
import QtQuick3D
import Holeshot

// How the cars are lit in a place: the light that surrounds them (Studio, Showroom, City, Desert,
// Airport or Port; none without a name) and up to two lamps. The cars are all that is lit, and
// they light themselves from the probe of the view on show (CarLighting.probe).
QtObject {
    property string name: ""
    property DirectionalLight key: null
    property DirectionalLight fill: null
    // Linear light toward +x, -x, +y, -y, +z and -z.
    readonly property var ambient: CarLighting.ambient(name)
}
