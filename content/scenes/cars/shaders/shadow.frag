// The soft shade under a car, in premultiplied colour: Glow.qml's Shadow alone, so that the sheet
// that is always on show runs none of the effects' work.
VARYING vec2 uv;

// Metres outside the car's rounded footprint, which ends `margin` short of the sheet's edges.
float outsideCar()
{
    vec2 beyond = abs(uv - 0.5) * size - (size * 0.5 - margin - 0.35);
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - 0.35;
}

void MAIN()
{
    float outside = outsideCar();
    float soft = 1.0 - smoothstep(-0.2, margin, outside);
    FRAGCOLOR = vec4(0.0, 0.0, 0.0, 0.5 * (1.0 - smoothstep(-0.25, 0.14, outside)) + 0.47 * soft * soft);
}
