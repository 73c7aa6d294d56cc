// Meshes, sprites and particles. The result has premultiplied alpha.
//
// The lighting is made for looks and for software rasterisers, not after physics: it works on sRGB values, and takes
// the camera to be far away, so that a pixel needs nothing but its normal.
VARYING vec4 color;
#if TEXTURED
VARYING vec2 place;
#endif
#if LIT
VARYING vec3 facing;
#endif
#if SHADOWS
VARYING vec3 inShadowMap;
#endif
#if CLIPPED
VARYING vec3 inClipBox;
#endif

#if VERTEX
MESH_INPUTS
uniform mat4 worldToShadow;
uniform mat4 worldToClipBox;
uniform vec3 toLight;
uniform float shadowLift;

void main() {
    vec4 world = vec4(vec4(position, 1.0) * rows, 1.0);
    vec3 n = worldNormal(rows, normal);
    gl_Position = worldToClip * world;
    color = vertexColor * instanceColor;
#if TEXTURED
    place = uv;
#endif
#if LIT
    facing = n;
#endif
#if SHADOWS
    // Lifted off the surface by as far as the filter reaches, so that nothing shadows itself.
    inShadowMap = (worldToShadow * (world + vec4((n + toLight * 0.5) * shadowLift, 0.0))).xyz * 0.5 + 0.5;
#endif
#if CLIPPED
    inClipBox = (worldToClipBox * world).xyz;
#endif
}
#else
uniform sampler2D picture;
uniform vec2 blending; // The least alpha, and how much of what lies behind is covered.

#if SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform float shadowStrength;

float unshadowed() {
    vec3 a = vec3(1.0, 0.4, 0.0) * shadowTexel, b = vec3(-a.y, a.x, 0.0);
    float seen = 0.25 * (texture(shadowMap, inShadowMap + a) + texture(shadowMap, inShadowMap - a) +
                         texture(shadowMap, inShadowMap + b) + texture(shadowMap, inShadowMap - b));
    return mix(1.0, seen, shadowStrength);
}
#else
float unshadowed() {
    return 1.0;
}
#endif

uniform vec3 toCamera;
uniform vec3 toLight;
uniform vec3 halfway;
uniform vec4 lightColor;
uniform vec4 ambientMiddle;
uniform vec4 ambientSlope;
uniform vec3 finish; // Gloss, sharpness, rim.

vec3 shade(vec3 albedo, vec3 n, float unshadowed) {
    // The light wraps a little round the sides, which makes forms look soft.
    float direct = clamp(dot(n, toLight) * 0.8 + 0.2, 0.0, 1.0) * unshadowed;
    vec3 light = ambientMiddle.rgb + ambientSlope.rgb * n.y + lightColor.rgb * direct;
    // Shade deepens a colour rather than greying it.
    vec3 body = albedo * mix(albedo * 0.35 + 0.65, vec3(1.0), direct) * light;

    // A cheap stand-in for pow(aligned, sharpness).
    float highlight = max(1.0 - (1.0 - dot(n, halfway)) * finish.y * 0.25, 0.0);
    highlight *= highlight;
    float grazing = 1.0 - abs(dot(n, toCamera));
    return body + highlight * highlight * finish.x * unshadowed + (albedo * 0.5 + 0.5) * (grazing * grazing * finish.z);
}

void main() {
    vec4 surface = color;
#if TEXTURED
    vec4 texel = texture(picture, place);
    surface *= vec4(texel.rgb / max(texel.a, 1e-4), texel.a);
#endif
#if LIT
    surface.rgb = shade(surface.rgb, normalize(facing), unshadowed());
#endif
#if CLIPPED
    if (all(lessThan(abs(inClipBox), vec3(1.0))))
        discard;
    if (!gl_FrontFacing && blending.x > 0.0)
        surface.rgb = color.rgb * 0.6;
#endif
    result = vec4(surface.rgb, blending.y) * max(surface.a, blending.x);
}
#endif
