// Goes before every shader. A file holds both stages; VERTEX and the switches of the variant are each 0 or 1.
precision highp float;

#if VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 result;
#endif

#if VERTEX
// The inputs of an instanced mesh, for the shaders that draw one.
#define MESH_INPUTS \
    layout(location = 0) in vec3 position; \
    layout(location = 1) in vec3 normal; \
    layout(location = 2) in vec2 uv; \
    layout(location = 3) in vec4 vertexColor; \
    layout(location = 4) in mat3x4 rows; \
    layout(location = 7) in vec4 instanceColor; \
    uniform mat4 worldToClip;

// By cofactors, which stay right under uneven scale and finite under a scale of zero.
vec3 worldNormal(mat3x4 rows, vec3 normal) {
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
    float side = dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0;
    return turned * side * inversesqrt(dot(turned, turned) + 1e-30);
}
#endif
