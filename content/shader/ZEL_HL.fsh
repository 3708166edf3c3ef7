// A widget that is lit up.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(pixel.rgb * 1.2 + 0.08 * pixel.a, pixel.a);
}
