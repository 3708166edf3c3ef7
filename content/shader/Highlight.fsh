// Lit up.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(pixel.rgb * 1.3 + 0.12 * pixel.a, pixel.a);
}
