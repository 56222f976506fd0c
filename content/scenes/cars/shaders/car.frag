// Every surface of a car. The probe's lamps and ambient light give half of the light; the other
// half, and the sharp reflections that show a body's shape, come from the surroundings described
// here.
VARYING vec3 carPoint;
VARYING vec3 carNormal;
VARYING vec3 tint;
VARYING vec4 look;  // Metalness, roughness, glow and pattern of a fixed finish.
VARYING vec3 worldPoint;
VARYING vec3 worldNormal;

float band(float value, float centre, float halfWidth, float blur)
{
    return 1.0 - smoothstep(halfWidth - blur, halfWidth + blur, abs(value - centre));
}

// Repeating lines that fade to their average where they are too fine to draw.
float lines(float phase, float share)
{
    float blur = fwidth(phase);
    return mix(band(fract(phase), 0.5, share * 0.5, blur * 0.7), share, smoothstep(0.25, 0.6, blur));
}

float noise(vec3 cell)
{
    vec3 scattered = fract(cell * vec3(0.1031, 0.103, 0.0973));
    scattered += dot(scattered, scattered.yzx + 33.33);
    return fract((scattered.x + scattered.y) * scattered.z);
}

// A dark floor, a horizon, and strip lights overhead.
vec3 surroundings(vec3 ray, float blur, vec3 city)
{
    float height = ray.y + 0.075;
    float sky = smoothstep(-blur, blur, height);
    float floorLight = 0.02 + 0.25 * max(-height - 0.15, 0.0);
    float wall = 0.07 + 1.5 * exp(-7.0 * max(height, 0.0));
    float overhead = smoothstep(0.36 - blur, 0.42 + blur, ray.y) * (1.25 - ray.y);
    float strips = band(abs(ray.x), 0.56, 0.17, blur) * overhead * 1.6;
    vec3 light = vec3(0.9, 0.95, 1.0) * (mix(floorLight, wall, sky) + strips * stripLights);
    return mix(light, light * 0.6 + city * 2.2, outdoors * sky);
}

// A wave like a cosine with a period of 1.
vec3 wave(vec3 phase)
{
    return smoothstep(0.0, 1.0, abs(fract(phase) * 2.0 - 1.0)) * 2.0 - 1.0;
}

// Every pattern is one or two sets of lines, given as (phase, share, phase, share). A software
// renderer runs all branches, so these two only choose; the lines are drawn once.
vec4 finishLines(float pattern)
{
    float across = abs(carNormal.x) > 0.85 ? carPoint.z : carPoint.x;
    float up = abs(carNormal.y) > 0.85 ? carPoint.z : carPoint.y;
    vec2 single = pattern < 2.5 ? vec2(up * 22.0, 0.3)
                : pattern < 3.5 ? vec2(across * 21.0, 0.26) : vec2(carPoint.x * 20.0, 0.2);
    vec4 mesh = vec4(across * 17.0 + up * 26.0, 0.24, across * 17.0 - up * 26.0, 0.24);
    return pattern < 1.5 ? mesh : single.xyxy;
}

vec4 grainLines()
{
    vec3 weave = carPoint * 34.0;
    vec3 bends = wave(vec3(carPoint.z * 0.37 + carPoint.y * 1.43, carPoint.z * 0.8, 0.0));
    float rings = carPoint.y * 15.0 + carPoint.x * 11.0 + 0.5 * bends.x;
    return grain == 1 ? vec4(weave.z + weave.y + weave.x, 0.5, weave.z - weave.y - weave.x, 0.5)
                      : vec4(rings, 0.3, rings * 3.7 + bends.y, 0.4);
}

float finishPattern(float pattern, vec2 drawn)
{
    bool plain = pattern < 0.5 || abs(pattern - 4.0) < 0.5;
    return plain ? 1.0 : pattern < 3.5 ? max(drawn.x, drawn.y) : 1.0 - 0.8 * drawn.x;
}

vec3 paintColor(float facing, vec2 drawn)
{
    vec3 color = mix(_Color.rgb, _PearlColor.rgb, pearl * smoothstep(0.3, 0.9, 1.0 - facing));
    float carbon = 0.25 + 1.1 * abs(drawn.x - drawn.y);
    float wood = 1.0 - 0.45 * drawn.x - 0.25 * drawn.y;
    float flake = grain == 3 ? 2.0 * step(0.92, noise(floor(carPoint * 170.0))) * facing : 0.0;
    vec3 film = 0.6 + 0.4 * wave(facing * 1.75 + carPoint.z * 0.24 + vec3(0.0, 0.333, 0.667));
    color *= grain == 4 ? film : vec3(grain == 1 ? carbon : grain == 2 ? wood : 1.0);
    return color + (color + 0.15) * flake;
}

// The probe's light on a surface that faces `normal`: its lamps, and the ambient light of the six
// directions mixed by how far the surface turns to each.
vec3 probeLight(vec3 normal, float metal)
{
    vec3 share = normal * normal;
    vec3 ambient = share.x * (normal.x > 0.0 ? ambientPosX : ambientNegX)
                 + share.y * (normal.y > 0.0 ? ambientPosY : ambientNegY)
                 + share.z * (normal.z > 0.0 ? ambientPosZ : ambientNegZ);
    vec3 lamps = keyLight * max(dot(normal, keyDirection), 0.0)
               + fillLight * max(dot(normal, fillDirection), 0.0);
    return ((1.0 - metal) * lamps + ambient) * (1.0 - metal);
}

// Linear light to the display's colours.
vec3 toDisplay(vec3 light)
{
    vec3 root = sqrt(light);
    vec3 fourth = sqrt(root);
    return root * 0.585122381 + fourth * 0.783140355 - sqrt(fourth) * 0.368262736;
}

void MAIN()
{
    vec3 normal = normalize(worldNormal);
    vec3 view = normalize(CAMERA_POSITION - worldPoint);
    float facing = clamp(dot(normal, view), 0.0, 1.0);
    vec3 ray = reflect(-view, normal);
    float edge = fwidth(ray.y) + 0.012;
    vec2 bearing = vec2(ray.z * 0.5 + worldPoint.z * 0.012, ray.y * 1.4);
    vec3 city = textureLod(cityLights, bearing, 0.0).rgb;

    vec4 chosen = fixedFinish ? finishLines(look.w) : grainLines();
    vec2 drawn = vec2(lines(chosen.x, chosen.y), lines(chosen.z, chosen.w));
    vec3 color = tint * (fixedFinish ? vec3(finishPattern(look.w, drawn)) : paintColor(facing, drawn));
    float metal = fixedFinish ? look.x : metalness;
    float rough = fixedFinish ? look.y : roughness;
    float coat = fixedFinish ? 1.0 - smoothstep(0.2, 0.75, rough) * 0.97 : clearCoat * tint.r;
    float glow = look.z * (abs(look.w - 4.0) < 0.5 ? 1.0 + 2.5 * braking : 1.0);

    // The inside of the bodywork is its dark lining, and little light reaches the sills.
    float lit = gl_FrontFacing ? mix(groundShade, 1.0, smoothstep(0.1, 0.7, carPoint.y)) : 0.0;
    float skyLight = 0.1 + 0.5 * smoothstep(-0.2, 0.5, normal.y) + 0.2 * facing * facing;
    vec3 sheen = surroundings(ray, edge + rough * rough * 1.3, city) * 0.8 + 0.08 + rough * 0.9 * facing * facing;
    float glancing = (1.0 - facing) * (1.0 - facing);
    float fresnel = 0.06 + 0.42 * glancing * glancing;
    vec3 reflection = surroundings(ray, edge, city) * (fresnel + color * 0.16) * coat * _RefIntensity;
    reflection += smoothstep(0.988 - edge * 0.1, 0.998, dot(ray, vec3(0.55, 0.62, -0.56))) * 0.7 * coat * float(_Transprnt < 0.0);
    float haze = 0.03 * rough * (1.0 - rough) * (1.0 - coat) * (sheen.g + 0.4) * 2.0;

    if (_Transprnt >= 0.0) reflection *= vec3(0.62, 0.82, 1.1);
    vec3 lightened = color * 0.4 * lit * probeLight(normal, metal * 0.8);
    vec3 shining = (color * mix(vec3(skyLight * 0.62), sheen * 0.8, metal) + reflection + haze) * lit
                   + color * glow * float(gl_FrontFacing);
    FRAGCOLOR = vec4(toDisplay(lightened + shining), gl_FrontFacing || cover == 1.0 ? cover : cover * 0.4);
}
