// In shadow.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(pixel.rgb * 0.45, pixel.a);
}
