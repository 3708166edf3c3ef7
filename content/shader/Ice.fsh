// Carved from ice: only light and shade are left.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(luminance(pixel.rgb) * vec3(0.6, 0.75, 0.6) + vec3(0.2, 0.35, 0.6) * pixel.a, pixel.a);
}
