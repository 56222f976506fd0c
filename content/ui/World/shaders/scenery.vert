// Serves every layer of scenery. NORMAL carries a billboard's spread (xy) and whether the vertex
// sinks out of sight at the end of the camera's range (z): 1 if it does, 0 if it stays in view.
// A landmark's near (-1) or far (-2) version carries the landmark's centre (x, z) in place of the
// spread, and is drawn only on its side of the knee of the range.

VARYING vec4 shade;
VARYING vec2 uv;
VARYING float hazeShare;
VARYING vec4 fromEye;  // To the point seen; for a reflection, divide by w to reach the ground.

void MAIN()
{
    float range = CAMERA_PROPERTIES.y;
    vec3 world = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec3 right = vec3(VIEW_MATRIX[0][0], VIEW_MATRIX[1][0], VIEW_MATRIX[2][0]);
    bool version = NORMAL.z < 0.0;
    if (!version) world += right * NORMAL.x + vec3(0.0, NORMAL.y, 0.0);

    float away = distance(world, CAMERA_POSITION);
    float sunk = max(NORMAL.z, 0.0) * smoothstep(0.78 * range, range, away);
    world.y -= sunk * max(world.y, 0.0);
    hazeShare = max(1.0 - exp(-away * hazeDensity), sunk);
    shade = COLOR * tint;
    uv = UV0;
    fromEye = vec4(world - CAMERA_POSITION, 1.0);
    POSITION = VIEWPROJECTION_MATRIX * vec4(world, 1.0);

    // The version of a landmark that is not drawn from here leaves the view, all of it at once.
    vec2 centre = (MODEL_MATRIX * vec4(NORMAL.x, 0.0, NORMAL.y, 1.0)).xz;
    if (version && (NORMAL.z > -1.5) != (distance(centre, CAMERA_POSITION.xz) < 0.8 * range)) {
        POSITION = vec4(2.0, 2.0, 2.0, 1.0);  // Outside the view, so the face is dropped.
        return;
    }

    if (mirrored) {
        // The image lies under the ground, but takes the depth of the ground that it shows in.
        fromEye.w = (CAMERA_POSITION.y - world.y) / max(CAMERA_POSITION.y + 0.008, 0.01);
        vec4 onGround = vec4(CAMERA_POSITION * fromEye.w + fromEye.xyz, fromEye.w);
        POSITION.z = (VIEWPROJECTION_MATRIX * onGround).z;
        return;
    }

    // Landmarks stay in view at any distance: the last of the depth range stretches to infinity.
    float knee = 0.8 * range;
    if (POSITION.w > knee) {
        vec4 atKnee = PROJECTION_MATRIX * vec4(0.0, 0.0, -knee, 1.0);
        POSITION.z = POSITION.w * mix(0.99998, atKnee.z / atKnee.w, knee / POSITION.w);
    }
}
