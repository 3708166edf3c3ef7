// White where it is brighter than the threshold, else black.
uniform float u_threshold;

vec4 shade() {
    vec4 pixel = pixelAt(vec2(0.0));
    return vec4(vec3(step(u_threshold * pixel.a, luminance(pixel.rgb))), 1.0) * pixel.a;
}
