// Fills the shadow map.
#if VERTEX
MESH_INPUTS

void main() {
    gl_Position = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0);
}
#else
void main() {}
#endif
