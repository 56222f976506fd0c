// Colours are multiplied by opacity. Marks on the ground take its light.

VARYING vec4 shade;
VARYING vec2 uv;
VARYING float hazeShare;
VARYING vec4 fromEye;

void MAIN()
{
    vec4 color = texture(atlas, uv) * shade;
    vec3 world = CAMERA_POSITION + fromEye.xyz;
    vec3 light = texture(groundLight, (world.xz - groundArea.xy) / groundArea.zw).rgb * 2.0;
    color.rgb *= world.y < 0.0 ? light : vec3(1.0);
    FRAGCOLOR = vec4(mix(color.rgb, haze * color.a, hazeShare), color.a);
}
