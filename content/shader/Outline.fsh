// A line of u_radius pixels round the parts whose alpha exceeds u_threshold.
uniform float u_threshold;
uniform float u_radius;
uniform vec3 u_outlineColor;

const int DIRECTIONS = 8;

vec4 shade() {
    float nearby = 0.0;
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        float angle = radians(360.0) * float(direction) / float(DIRECTIONS);
        nearby = max(nearby, pixelAt(vec2(cos(angle), sin(angle)) * u_radius).a);
    }
    vec4 pixel = pixelAt(vec2(0.0));
    return nearby > u_threshold ? pixel + vec4(u_outlineColor, 1.0) * (1.0 - pixel.a) : pixel;
}
