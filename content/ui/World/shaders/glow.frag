VARYING vec4 shade;
VARYING vec2 uv;
VARYING float hazeShare;
VARYING vec4 fromEye;

void MAIN()
{
    FRAGCOLOR = vec4(texture(atlas, uv).rgb * shade.rgb * (1.0 - hazeShare), 0.0);
}
