// A white flash.
vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(mix(pixel.rgb, vec3(pixel.a), 0.7), pixel.a);
}
