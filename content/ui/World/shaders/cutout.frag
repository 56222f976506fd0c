VARYING vec4 shade;
VARYING vec2 uv;
VARYING float hazeShare;
VARYING vec4 fromEye;

void MAIN()
{
    vec4 texel = texture(atlas, uv);
    if (texel.a < 0.42)
        discard;
    FRAGCOLOR = vec4(mix(texel.rgb / texel.a * shade.rgb, haze, hazeShare), 1.0);
}
