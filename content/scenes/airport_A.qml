import race
import "maps"

RaceScene {
    map: scenery

    AirportMap { id: scenery }
}
