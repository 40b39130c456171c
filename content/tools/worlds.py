# The classic track's worlds: one world a concept, in teaching order (their levels are in curve.py). Edit
# here, then run make_content.py to rewrite the level records.

# gameId, concept it teaches (as the content tool names it)
CLASSIC_WORLDS = [
    ("WorldBasics", "directions"),
    ("WorldNot", "not"),
    ("WorldColors", "colors"),
    ("WorldNothing", "nothing"),
    ("WorldImpossible", "impossible"),
    ("WorldInk", "misleadingInk"),
    ("WorldLogic", "andOr"),
    ("WorldThen", "then"),
    ("WorldLiar", "lies"),
    ("WorldMissing", "missingDoors"),
    ("WorldAxis", "axisWords"),
    ("WorldRainbow", "rainbowDoors"),
]

CONCEPTS = ["directions", "not", "colors", "nothing", "impossible", "misleadingInk", "andOr", "then", "lies",
            "missingDoors", "axisWords", "rainbowDoors", "oneRule"]

# Levels whose first room explains the double tap that lets the rest of a wait pass at once: where
# waiting first becomes an answer.
DOUBLE_TAP_LEVELS = ["WorldNothing-1"]
