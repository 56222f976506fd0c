VARYING vec4 shade;
VARYING vec2 uv;
VARYING float hazeShare;
VARYING vec4 fromEye;

void MAIN()
{
    FRAGCOLOR = vec4(mix(texture(atlas, uv).rgb * shade.rgb, haze, hazeShare), 1.0);
}
