// A band of golden light that rises through the picture once with every whole tick.
uniform float tick;

vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    float glow = 1.0 - smoothstep(0.0, 0.25, abs(1.0 - picturePoint().y - fract(tick)));
    return vec4(pixel.rgb + glow * vec3(0.7, 0.6, 0.3) * pixel.a, pixel.a);
}
