// Keeps the dome around the camera, and behind everything else.

VARYING vec3 direction;

void MAIN()
{
    direction = VERTEX;
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX, 0.0);
    POSITION.z = POSITION.w * 0.999995;
}
