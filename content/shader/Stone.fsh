// Turned to stone: a flat, warm grey.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4((luminance(pixel.rgb) * 0.6 + 0.18 * pixel.a) * vec3(1.0, 0.96, 0.88), pixel.a);
}
