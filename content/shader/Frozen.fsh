// Pale and blue, as under frost.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(pixel.rgb * vec3(0.55, 0.75, 0.9) + vec3(0.1, 0.2, 0.35) * pixel.a, pixel.a);
}
