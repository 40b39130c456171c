# The classic track's curve as a table: one world a concept, in teaching order. Edit here, then run
# make_content.py to rewrite the level records.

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

LEVELS_PER_WORLD = 9


def classic_level(world_index, level_number):
    """Room count, star thresholds and difficulty of one classic level: gentle at the start of the track,
    hard at its end, and rising inside every world."""
    room_count = 12 + 2 * world_index + 2 * (level_number - 1)
    thresholds = [round(room_count * 0.4), round(room_count * 0.7), room_count]
    difficulty = 0 if level_number <= 3 else (1 if level_number <= 6 else 2)
    return room_count, thresholds, difficulty
