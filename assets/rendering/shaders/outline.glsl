// A mesh swollen along its normals, in one flat colour.
flat VARYING vec4 color;

#if VERTEX
MESH_INPUTS
uniform float width;
uniform vec4 camera; // Its position, or with w = 0 the direction towards it.

void main() {
    vec3 world = vec4(position, 1.0) * rows + worldNormal(rows, normal) * width;
    // Nearer the camera it covers the same pixels, but no longer sinks into what the mesh stands on.
    world += normalize(camera.xyz - world * camera.w) * width * 4.0;
    gl_Position = worldToClip * vec4(world, 1.0);
    color = vec4(instanceColor.rgb, 1.0) * instanceColor.a;
}
#else
void main() {
    result = color;
}
#endif
