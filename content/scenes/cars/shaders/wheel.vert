// The vertices of the four wheels of a car, each of which keeps the number of its wheel in its
// colour's alpha, turned by that wheel's spin and placed where that wheel stands on the car. A
// right wheel is a left one turned upside down, so its own axle points the other way.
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
    float spin = wheel == 0 ? frontLeftSpin : wheel == 1 ? -frontRightSpin : wheel == 2 ? rearLeftSpin : -rearRightSpin;
    float c = cos(radians(spin));
    float s = sin(radians(spin));
    mat3 turn = mat3(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c);
    vec4 point = placement * vec4(turn * VERTEX, 1.0);
    carPoint = VERTEX;
    carNormal = NORMAL;
    tint = COLOR.rgb;
    look = vec4(UV0, UV1);
    worldPoint = (MODEL_MATRIX * point).xyz;
    worldNormal = NORMAL_MATRIX * (mat3(placement) * (turn * NORMAL));
    POSITION = MODELVIEWPROJECTION_MATRIX * point;
}
