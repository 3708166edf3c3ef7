// A half-transparent violet ghost.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(luminance(pixel.rgb) * vec3(0.8, 0.6, 1.0), pixel.a) * 0.55;
}
