// The vertices of the four wheels of a car, each of which keeps the number of its wheel in its
// colour's alpha, placed where that wheel stands on the car.
VARYING vec3 carPoint;
VARYING vec3 carNormal;
VARYING vec3 tint;
VARYING vec4 look;
VARYING vec3 worldPoint;
VARYING vec3 worldNormal;

void MAIN()
{
    int wheel = int(COLOR.a + 0.5);
    mat4 placement = wheel == 0 ? frontLeft : wheel == 1 ? frontRight : wheel == 2 ? rearLeft : rearRight;
    vec4 point = placement * vec4(VERTEX, 1.0);
    carPoint = VERTEX;
    carNormal = NORMAL;
    tint = COLOR.rgb;
    look = vec4(UV0, UV1);
    worldPoint = (MODEL_MATRIX * point).xyz;
    worldNormal = NORMAL_MATRIX * (mat3(placement) * NORMAL);
    POSITION = MODELVIEWPROJECTION_MATRIX * point;
}
