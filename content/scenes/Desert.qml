import race
import "maps"

RaceScene {
    map: scenery

    DesertMap { id: scenery }
}
