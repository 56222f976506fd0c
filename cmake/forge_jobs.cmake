# The assets made at build time: a job of holeshot-forge, then its sources and tables.
holeshot_forge_job(skies src/forge/art/sky/*)
holeshot_forge_job(scenery src/forge/art/scenery/* src/forge/art/sky/skies.h)
holeshot_forge_job(pictures src/forge/art/pictures/* content/art/*)
holeshot_forge_job(sounds src/forge/art/sound/* content/sound/*)
holeshot_forge_job(particles src/forge/art/particle_job.cpp)
