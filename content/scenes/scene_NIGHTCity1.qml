import race
import "maps"

RaceScene {
    map: scenery
    city: true

    CityMap { id: scenery }
}
