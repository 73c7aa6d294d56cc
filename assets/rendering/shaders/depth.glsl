// Fills the shadow map. Each vertex names its caster, whose transform is three rows of `casterRows`.
#if VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in float caster;
uniform mat4 worldToClip;
uniform vec4 casterRows[3 * CASTERS_PER_DRAW];

void main() {
    int first = 3 * int(caster);
    mat3x4 rows = mat3x4(casterRows[first], casterRows[first + 1], casterRows[first + 2]);
    gl_Position = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0);
}
#else
void main() {}
#endif
