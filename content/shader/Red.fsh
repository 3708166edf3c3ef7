// Flushed red.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(pixel.rgb * vec3(1.0, 0.4, 0.4) + vec3(0.3, 0.0, 0.0) * pixel.a, pixel.a);
}
