// One triangle over the whole screen at the farthest depth, so that only uncovered pixels are paid for.
VARYING vec2 place;

#if VERTEX
void main() {
    place = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(place, 1.0, 1.0);
}
#else
uniform vec4 top;
uniform vec4 bottom;
uniform float vignette;

void main() {
    vec3 color = mix(bottom.rgb, top.rgb, place.y * 0.5 + 0.5) * (1.0 - vignette * 0.5 * dot(place, place));
    // Less than one step of grain hides the bands of a slow gradient.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    result = vec4(color + grain / 255.0, 1.0);
}
#endif
