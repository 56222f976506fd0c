import QtQuick3D
import Holeshot

// The light that surrounds the cars: Studio, Showroom, City, Desert, Airport or Port.
Texture {
    property string name: "Studio"

    source: Render.file(`skies/${name}.ktx`)
}
