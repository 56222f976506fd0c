// The sheets of light and shade around a car, in premultiplied colour. The kinds are Glow.qml's.
VARYING vec2 uv;

// Metres outside the car's rounded footprint, which ends `margin` short of the sheet's edges.
float outsideCar()
{
    vec2 beyond = abs(uv - 0.5) * size - (size * 0.5 - margin - 0.35);
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - 0.35;
}

void MAIN()
{
    vec4 sticker = texture(picture, uv);
    vec3 color = pow(_Color.rgb, vec3(0.4545));
    float outside = outsideCar();
    float soft = 1.0 - smoothstep(-0.2, margin, outside);
    float across = abs(uv.x - 0.5) * 2.0;
    vec3 light = vec3(0.0);
    float shade = 0.0;

    if (kind == 0) {
        shade = 0.5 * (1.0 - smoothstep(-0.25, 0.14, outside)) + 0.47 * soft * soft;
    } else if (kind == 1) {
        light = sticker.rgb * color * soft * soft * 1.25;
        shade = soft * soft * 0.5;
    } else if (kind == 2) {
        light = sticker.rgb * sticker.a * color * 0.8;
    } else if (kind == 3) {
        float along = uv.y * (1.12 + 0.12 * sin(seconds * 47.0) * sin(seconds * 29.0));
        float girth = (0.4 + 1.9 * sqrt(along)) * max(1.0 - along, 0.001) * (0.9 + 0.1 * sin(along * 26.0 - seconds * 60.0));
        float body = 1.0 - smoothstep(0.0, 1.0, across / girth);
        vec3 hue = color / max(max(color.r, color.g), max(color.b, 0.01));
        light = hue * body * 1.2 + vec3(body * body * pow(max(1.0 - along, 0.0), 2.0));
        shade = body * 0.3;
    } else {
        float core = (1.0 - across) * (1.0 - across);
        light = (color * core * 1.6 + vec3(0.4 * pow(core, 6.0))) * (1.0 - uv.y) * (1.0 - uv.y);
        shade = core * (1.0 - uv.y) * 0.25;
    }
    FRAGCOLOR = vec4(light, shade);
}
