// Shows how the picture is mapped: red grows to the right and green downwards.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(vec3(picturePoint(), 0.0) * pixel.a, pixel.a);
}
