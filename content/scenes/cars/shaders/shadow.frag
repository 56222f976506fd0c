VARYING vec2 place;

void MAIN()
{
    // Metres outside the car's rounded footprint.
    vec2 beyond = abs(place) - (size * 0.5 - margin - 0.35);
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - 0.35;
    float contact = 1.0 - smoothstep(-0.25, 0.14, outside);
    float soft = 1.0 - smoothstep(-0.2, margin, outside);
    FRAGCOLOR = vec4(0.0, 0.0, 0.0, 0.5 * contact + 0.47 * soft * soft);
}
