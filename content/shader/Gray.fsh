// Without colour.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(vec3(luminance(pixel.rgb)), pixel.a);
}
