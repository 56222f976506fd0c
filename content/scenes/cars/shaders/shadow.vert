VARYING vec2 place;

void MAIN()
{
    place = (UV0 - 0.5) * size;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
