// uv tells how loose and how watery the ground is, and shade.a how glossy.

VARYING vec4 shade;
VARYING vec2 uv;
VARYING float hazeShare;
VARYING vec4 fromEye;

void MAIN()
{
    vec2 spot = CAMERA_POSITION.xz + fromEye.xz;
    vec3 grains = texture(grain, spot * 0.125, filterBias).rgb;
    float pattern = mix(mix(grains.r, grains.g, uv.x), grains.b, uv.y * unevenness);
    pattern = mix(pattern, 0.5, uv.y * (1.0 - unevenness) * 0.75);
    vec3 light = texture(groundLight, (spot - groundArea.xy) / groundArea.zw).rgb;
    vec3 color = shade.rgb * light * (4.0 * pattern);

    float away = length(fromEye.xyz);
    vec3 view = fromEye.xyz / away;
    float shallow = 1.0 - abs(view.y);
    shallow *= shallow;
    shallow *= shallow;
    vec3 offSun = (vec3(view.x, -view.y, view.z) - toSun) * vec3(9.0, 4.0, 9.0);
    float glint = max(0.0, 8.0 * pattern - 3.1) / (1.0 + dot(offSun, offSun));
    color += shade.a * (haze * (shallow * shallow * pattern) + sunGlint * glint);

    FRAGCOLOR = vec4(mix(color, haze, 1.0 - exp(-away * hazeDensity)), 1.0);
}
