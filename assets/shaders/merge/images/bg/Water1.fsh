// The sea under the main island. The tile holds light ripples on black and is drawn added to the sea's
// colour, so black changes nothing; "time" (seconds) sways the ripples gently and makes them breathe.
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_grey;
uniform sampler2D u_texture;
uniform float time;

void main() {
    // Two slow waves across each other move the lookup by well under a percent of the tile.
    vec2 uv = v_texCoord;
    uv.x += 0.004 * sin(uv.y * 18.0 + time * 0.9);
    uv.y += 0.003 * cos(uv.x * 14.0 + time * 0.7);
    vec4 c = texture2D(u_texture, uv) * v_color;
    float glow = 0.8 + 0.2 * sin(time * 1.3 + (uv.x + uv.y) * 9.0);
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(c.rgb, vec3(l), v_grey) * glow, c.a);
}
