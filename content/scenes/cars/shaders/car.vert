VARYING vec3 carPoint;
VARYING vec3 carNormal;
VARYING vec3 tint;
VARYING vec4 look;

void MAIN()
{
    carPoint = VERTEX;
    carNormal = NORMAL;
    tint = COLOR.rgb;
    look = vec4(UV0, UV1);
    COLOR = vec4(1.0);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
