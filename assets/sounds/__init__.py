"""The game's sounds: recipes that return samples (see kit.py for the synthesiser).

A recipe is a function without arguments returning a mono or stereo signal at kit.RATE, registered with
`@sound("merge/sounds/name.mp3")` under the file name the game plays. The asset build renders it, evens out
its loudness and encodes it by the file's extension: .mp3 for effects, .ogg for music (`loop=True`: the
signal is exactly one turn of the loop and its end must join its start).
"""

RECIPES = {}


def sound(name, loop=False):
    def register(recipe):
        RECIPES[name] = (recipe, loop)
        return recipe
    return register
