// Embossed in grey, on a grid of width x height cells.
uniform float width;
uniform float height;

vec4 shade() {
    vec2 cell = pictureSize() / max(vec2(width, height), 1.0);
    vec4 pixel = pixelAt(vec2(0.0));
    float slope = luminance(pixel.rgb - pixelAt(-cell).rgb);
    return vec4(vec3(0.5 + 2.0 * slope), 1.0) * pixel.a;
}
