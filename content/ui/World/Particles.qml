import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Holeshot

// A stream of soft sprites that runs on game time: smoke, or with `additive` flames and sparks.
Node {
    id: root

    property bool playing: true
    property color color: "white"
    property int maxParticles: 250
    property real rate: 30
    property real lifeSeconds: 1
    property real startSize: 0.3
    property real endSize: 1
    property vector3d velocity
    property vector3d spread: Qt.vector3d(0.3, 0.3, 0.3)
    property bool additive: false
    // Particles stay where they were made when the emitter moves on.
    property bool leftBehind: false
    // Written by the engine.
    property real seconds: 0

    Script.type: "ParticleClock"

    ParticleSystem3D {
        running: false
        useRandomSeed: false
        time: root.seconds * 1000
        position: emitter.position.times(-1)

        SpriteParticle3D {
            id: puff
            sprite: Texture { source: Render.file(root.additive ? "particles/spark.png" : "particles/smoke.png") }
            color: root.color
            maxAmount: root.maxParticles
            particleScale: 1
            billboard: true
            blendMode: root.additive ? SpriteParticle3D.Screen : SpriteParticle3D.SourceOver
            fadeInDuration: root.lifeSeconds * 100
            fadeOutDuration: root.lifeSeconds * 750
        }

        ParticleEmitter3D {
            id: emitter
            particle: puff
            position: root.leftBehind ? root.scenePosition : Qt.vector3d(0, 0, 0)
            emitRate: root.playing ? root.rate : 0
            lifeSpan: root.lifeSeconds * 1000
            lifeSpanVariation: root.lifeSeconds * 200
            particleScale: root.startSize
            particleEndScale: root.endSize
            particleRotationVariation: Qt.vector3d(0, 0, 180)
            particleRotationVelocityVariation: Qt.vector3d(0, 0, 40)
            velocity: VectorDirection3D { direction: root.velocity; directionVariation: root.spread }
        }
    }
}
