// Every colour's opposite.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(pixel.a - pixel.rgb, pixel.a);
}
