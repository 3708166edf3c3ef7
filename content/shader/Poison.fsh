// A sickly green.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(pixel.rgb * vec3(0.5, 0.9, 0.4) + vec3(0.0, 0.15, 0.0) * pixel.a, pixel.a);
}
