VARYING vec3 direction;

void MAIN()
{
    vec3 view = normalize(direction);
    vec2 uv = vec2(atan(view.x, view.z) * 0.159155 + 0.5, sqrt(max(view.y, 0.0)));
    FRAGCOLOR = vec4(textureLod(panorama, uv, 0.0).rgb, 1.0);
}
