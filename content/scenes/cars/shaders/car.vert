VARYING vec3 carPoint;
VARYING vec3 carNormal;
VARYING vec3 tint;
VARYING vec4 look;
VARYING vec3 worldPoint;
VARYING vec3 worldNormal;

void MAIN()
{
    carPoint = VERTEX;
    carNormal = NORMAL;
    tint = COLOR.rgb;
    look = vec4(UV0, UV1);
    worldPoint = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    worldNormal = NORMAL_MATRIX * NORMAL;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
