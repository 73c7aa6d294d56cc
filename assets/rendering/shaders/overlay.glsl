// Flat shapes in screen pixels. The result has premultiplied alpha.
#define EDGED (DISTANCE_FIELD == 1 || ROUNDED_RECT == 1)

VARYING vec2 place;
VARYING vec4 fill;
#if EDGED
flat VARYING vec4 outline;
flat VARYING vec3 edge; // Outline width, softness, dilation.
flat VARYING vec3 box;  // Half the size, corner radius.
#endif

#if VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec3 edgeWidths;
layout(location = 5) in vec3 boxShape;
uniform vec2 screenSize;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    place = uv;
#if EDGED
    fill = color;
    outline = edgeWidths.x > 0.0 ? vec4(outlineColor.rgb, 1.0) * outlineColor.a : vec4(0.0);
    edge = edgeWidths;
    box = boxShape;
#else
    // Done for each pixel instead, this comes out black in the fast path of Mesa's software renderer.
    fill = vec4(color.rgb, 1.0) * color.a;
#endif
}
#else
uniform sampler2D picture;

void main() {
#if TEXTURED
    vec4 texel = texture(picture, place);
#else
    vec4 texel = vec4(1.0);
#endif

#if ROUNDED_RECT
    vec2 beyond = abs(place) - box.xy + box.z;
    float depth = box.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float pixel = length(vec2(dFdx(place.x), dFdy(place.x)));
#elif DISTANCE_FIELD
    float depth = texel.a - 0.5;
    float pixel = length(vec2(dFdx(depth), dFdy(depth)));
#endif

#if EDGED
    vec2 depths = depth + edge.z + vec2(0.0, edge.x);
    vec2 cover = smoothstep(-0.5, 0.5, depths / (pixel * 1.4 + edge.y + 1e-5));
    result = (vec4(fill.rgb, 1.0) * cover.x + outline * (cover.y - cover.x)) * fill.a;
#else
    result = texel * fill;
#endif
}
#endif
