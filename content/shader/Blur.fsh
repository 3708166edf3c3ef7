// Blurred over blurRadius cells of a grid of the given resolution, sampled every sampleStep cells.
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleStep;

// Loops need constant bounds, so a wide blur takes longer steps.
const int REACH = 4;

vec4 shade() {
    vec2 cell = pictureSize() / max(resolution, 1.0);
    float stride = max(max(sampleStep, blurRadius / float(REACH)), 0.01);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int y = -REACH; y <= REACH; ++y) {
        for (int x = -REACH; x <= REACH; ++x) {
            vec2 offset = vec2(x, y) * stride;
            float weight = max(max(blurRadius, 0.0) + stride - length(offset), 0.0);
            sum += pixelAt(offset * cell) * weight;
            weights += weight;
        }
    }
    return sum / weights;
}
