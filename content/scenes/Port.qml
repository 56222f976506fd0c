import race
import "maps"

RaceScene {
    map: scenery

    PortMap { id: scenery }
}
