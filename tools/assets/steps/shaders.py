"""Shaders: assets/shaders/NAME goes to NAME in the output (GLSL ES 2.0 fragment sources the game compiles)."""


def build(ctx):
    ctx.place("shaders")
