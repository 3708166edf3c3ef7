// The plain look.
vec4 shade() {
    return pixelAt(vec2(0.0));
}
