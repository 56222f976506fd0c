VARYING vec4 shade;
VARYING vec2 uv;
VARYING float hazeShare;
VARYING vec4 fromEye;

void MAIN()
{
    // Water stands in the hollows of the ground's grain, and mirrors best at a shallow angle.
    vec2 onGround = CAMERA_POSITION.xz + fromEye.xz / fromEye.w;
    float height = texture(grain, onGround * 0.125, filterBias).r;
    float wet = mix(0.8, clamp(4.4 - 7.5 * height, 0.1, 1.3), unevenness);
    float shallow = max(0.0, 1.0 + 1.6 * normalize(fromEye.xyz).y);

    // Indoors a car stands at the origin, and hides what lies behind it from the floor.
    const vec2 carSize = vec2(1.0, 2.3);
    vec2 from = onGround / carSize;
    vec2 heading = normalize(fromEye.xz / carSize);
    float miss = length(from + heading * max(0.0, -dot(from, heading)));
    wet *= max(unevenness, smoothstep(0.7, 1.3, miss));

    vec3 image = texture(atlas, uv, 2.0).rgb * shade.rgb;
    FRAGCOLOR = vec4(image * wet * shallow * (1.0 - hazeShare), 0.0);
}
