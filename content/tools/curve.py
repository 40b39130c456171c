# The classic track's curve, designed level by level. make_content.py turns each row into a level record;
# `zintar2-tool content --check` holds the rooms those records generate to the curve's rules: a world's
# concept in at least half of the rooms of its first three levels and 40 % of the later ones (half of every
# level for the worlds of CONCEPT_SHARE_FLOORS), no rule in more than a tenth of a level's rooms (or one and
# a half times its fair part where a concept has few rules), waits in at most a quarter (besides the
# impossible world's own rooms, which are its waits), a world's first level shorter than the last one before
# it, levels growing harder with easier ones to breathe, and a first star that a player reading each room in
# 0.6 s earns.
#
# A row: (rooms, (first, second, third star), difficulty, concept share, (easy, normal, hard)).
# - difficulty: what the level counts as for the daily levels and the time-attack clock.
# - concept share: the share of the level's rooms drawn from the world's own concept; the rest reviews the
#   concepts of the worlds before it, the latest ones most.
# - (easy, normal, hard): how those rooms spread over the concept's easy, normal and hard sequences.

CURVE = {
    "WorldBasics": [
        (10, ( 4,  7, 10), "Easy",   1.00, (1.0, 0.0, 0.0)),
        (12, ( 5,  9, 12), "Easy",   1.00, (0.8, 0.2, 0.0)),
        (14, ( 6, 10, 14), "Normal", 1.00, (0.5, 0.5, 0.0)),
        (13, ( 6,  9, 13), "Easy",   1.00, (0.7, 0.3, 0.0)),
        (16, ( 7, 12, 16), "Normal", 1.00, (0.3, 0.5, 0.2)),
        (17, ( 7, 12, 17), "Normal", 1.00, (0.2, 0.5, 0.3)),
        (15, ( 7, 11, 15), "Normal", 1.00, (0.4, 0.5, 0.1)),
        (19, ( 8, 14, 19), "Hard",   1.00, (0.1, 0.4, 0.5)),
        (20, ( 8, 14, 20), "Hard",   1.00, (0.0, 0.4, 0.6)),
    ],
    "WorldNot": [
        (13, ( 6,  9, 13), "Easy",   0.75, (0.8, 0.2, 0.0)),
        (15, ( 7, 11, 15), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (17, ( 7, 12, 17), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (16, ( 8, 12, 16), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (19, ( 8, 14, 19), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (20, ( 8, 14, 20), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (18, ( 9, 13, 18), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (22, ( 9, 16, 22), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (23, ( 9, 17, 23), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldColors": [
        (16, ( 7, 12, 16), "Easy",   0.70, (0.7, 0.3, 0.0)),
        (18, ( 8, 13, 18), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (20, ( 8, 14, 20), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (19, (10, 14, 19), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (22, ( 9, 16, 22), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (23, ( 9, 17, 23), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (21, (10, 15, 21), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (25, (10, 18, 25), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (26, (10, 19, 26), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldNothing": [
        (19, ( 9, 14, 19), "Easy",   0.56, (0.50, 0.20, 0.30)),
        (21, ( 9, 15, 21), "Easy",   0.56, (0.46, 0.20, 0.34)),
        (23, (10, 17, 23), "Normal", 0.56, (0.46, 0.22, 0.32)),
        (22, (11, 16, 22), "Easy",   0.50, (0.48, 0.20, 0.32)),
        (25, (10, 18, 25), "Normal", 0.48, (0.44, 0.21, 0.35)),
        (26, (10, 19, 26), "Normal", 0.46, (0.42, 0.22, 0.36)),
        (24, (12, 17, 24), "Normal", 0.50, (0.46, 0.20, 0.34)),
        (28, (11, 20, 28), "Hard",   0.46, (0.40, 0.24, 0.36)),
        (29, (11, 21, 29), "Hard",   0.46, (0.40, 0.22, 0.38)),
    ],
    "WorldImpossible": [
        # The easy impossible rooms are written in four rules: from the first level on, the normal ones
        # share the world's rooms with them, so that none of the eight crowds a level.
        (22, (10, 16, 22), "Easy",   0.66, (0.5, 0.5, 0.0)),
        (24, (11, 17, 24), "Easy",   0.66, (0.45, 0.55, 0.0)),
        (26, (11, 19, 26), "Normal", 0.66, (0.4, 0.5, 0.1)),
        (25, (12, 18, 25), "Easy",   0.66, (0.5, 0.45, 0.05)),
        (28, (12, 20, 28), "Normal", 0.66, (0.3, 0.5, 0.2)),
        (29, (12, 21, 29), "Normal", 0.66, (0.2, 0.5, 0.3)),
        (27, (13, 19, 27), "Normal", 0.66, (0.35, 0.5, 0.15)),
        (31, (12, 22, 31), "Hard",   0.66, (0.1, 0.4, 0.5)),
        (32, (12, 23, 32), "Hard",   0.66, (0.05, 0.45, 0.5)),
    ],
    "WorldInk": [
        (25, (11, 18, 25), "Easy",   0.75, (1.0, 0.0, 0.0)),
        (27, (12, 19, 27), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (29, (12, 21, 29), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (28, (14, 20, 28), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (31, (13, 22, 31), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (32, (13, 23, 32), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (30, (14, 22, 30), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (34, (14, 24, 34), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (35, (13, 25, 35), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldLogic": [
        (28, (13, 20, 28), "Easy",   0.75, (1.0, 0.0, 0.0)),
        (30, (14, 22, 30), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (32, (13, 23, 32), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (31, (16, 22, 31), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (34, (14, 24, 34), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (35, (14, 25, 35), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (33, (16, 24, 33), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (37, (15, 27, 37), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (38, (14, 27, 38), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldThen": [
        (31, (14, 22, 31), "Easy",   0.75, (1.0, 0.0, 0.0)),
        (33, (15, 24, 33), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (35, (15, 25, 35), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (34, (17, 24, 34), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (37, (16, 27, 37), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (38, (15, 27, 38), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (36, (17, 26, 36), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (40, (16, 29, 40), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (41, (16, 30, 41), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldLiar": [
        (34, (15, 24, 34), "Easy",   0.75, (1.0, 0.0, 0.0)),
        (36, (16, 26, 36), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (38, (16, 27, 38), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (37, (18, 27, 37), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (40, (17, 29, 40), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (41, (16, 30, 41), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (39, (19, 28, 39), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (43, (17, 31, 43), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (44, (17, 32, 44), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldMissing": [
        (37, (17, 27, 37), "Easy",   0.75, (1.0, 0.0, 0.0)),
        (39, (18, 28, 39), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (41, (17, 30, 41), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (40, (20, 29, 40), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (43, (18, 31, 43), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (44, (18, 32, 44), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (42, (20, 30, 42), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (46, (18, 33, 46), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (47, (18, 34, 47), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldAxis": [
        (40, (18, 29, 40), "Easy",   0.75, (1.0, 0.0, 0.0)),
        (42, (19, 30, 42), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (44, (18, 32, 44), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (43, (22, 31, 43), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (46, (19, 33, 46), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (47, (19, 34, 47), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (45, (22, 32, 45), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (49, (20, 35, 49), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (50, (19, 36, 50), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
    "WorldRainbow": [
        (43, (19, 31, 43), "Easy",   0.75, (1.0, 0.0, 0.0)),
        (45, (20, 32, 45), "Easy",   0.70, (0.8, 0.2, 0.0)),
        (47, (20, 34, 47), "Normal", 0.65, (0.5, 0.5, 0.0)),
        (46, (23, 33, 46), "Easy",   0.60, (0.7, 0.3, 0.0)),
        (49, (21, 35, 49), "Normal", 0.55, (0.3, 0.5, 0.2)),
        (50, (20, 36, 50), "Normal", 0.50, (0.2, 0.5, 0.3)),
        (48, (23, 35, 48), "Normal", 0.55, (0.4, 0.5, 0.1)),
        (52, (21, 37, 52), "Hard",   0.50, (0.1, 0.4, 0.5)),
        (53, (20, 38, 53), "Hard",   0.45, (0.0, 0.4, 0.6)),
    ],
}

# The first world has only the four direction words to teach, so its steps are what it asks of them: one
# axis, then the other, then all four, and from the fourth level on a timer that speeds up every few rooms
# (down to half the room's time), sooner in the harder levels.
LEVEL_SEQUENCES_ONLY = {
    "WorldBasics-1": {"Directions.Up": 0.5, "Directions.Down": 0.5},
    # Left and right come in, up and down still among them.
    "WorldBasics-2": {"Directions.Left": 0.32, "Directions.Right": 0.32, "Directions.Up": 0.18,
                      "Directions.Down": 0.18},
}
LEVEL_TWISTS = {
    "WorldBasics-4": {"accelerating": {"acceleratingRoomInterval": 10}},
    "WorldBasics-5": {"accelerating": {"acceleratingRoomInterval": 8}},
    "WorldBasics-6": {"accelerating": {"acceleratingRoomInterval": 6}},
    "WorldBasics-7": {"accelerating": {"acceleratingRoomInterval": 7}},
    "WorldBasics-8": {"accelerating": {"acceleratingRoomInterval": 5}},
    "WorldBasics-9": {"accelerating": {"acceleratingRoomInterval": 4}},
}

# How the review share is spread over the concepts already taught: the last world's concept, the ones
# before it, and the plain directions of the first world.
REVIEW_WEIGHTS = {"previous": 1.5, "older": 1.0, "directions": 0.5}
# Concepts written in only a few rules come back less, so that none of their rules crowds a level.
REVIEW_FACTORS = {"nothing": 0.3}

# Sequences that weigh more or less than the others of their concept, as shares of rooms: the triple
# negation of a colour stays a rarity.
SEQUENCE_WEIGHTS = {
    # The four plain negations open the world of not, among the longer sequences that mix them.
    "Directions.NotUp": 0.2,
    "Directions.NotDown": 0.2,
    "Directions.NotLeft": 0.2,
    "Directions.NotRight": 0.2,
    "Colors.NotNotNotColor": 0.4,
    "Colors.SingleColorOneSolution": 0.3,
    "Colors.SingleColorTwoSolutions": 0.3,
    # Nothing is written in four rules, half of them waits: each takes its fair part of the concept's rooms,
    # those that move a little more; its long sequences, which show the word in few rooms, are left out.
    "Nothing.Nothing_": 0.4,
    "Nothing.NotNothing": 0.6,
    "Nothing.Level0Sequence4": 0.0,
    "Nothing.Level1Sequence3": 0.0,
    "Nothing.Level2Sequence3": 0.0,
}

# Where too few of a concept's rooms show it, its share is raised until they reach these shares of the
# level (a little over what the check asks), up to MAX_CONCEPT_SHARE of the level.
TARGET_EARLY_CONCEPT_SHARE = 0.56
TARGET_CONCEPT_SHARE = 0.48
MAX_CONCEPT_SHARE = 0.85
# Worlds whose concept must show in at least this share of every level's rooms: not, which a plain
# direction would otherwise outnumber, and the impossible rooms, which are otherwise few among the reviews.
# The world records carry the floor for the check; the tables aim a little over it.
CONCEPT_SHARE_FLOORS = {"not": 0.5, "impossible": 0.5}
CONCEPT_SHARE_MARGIN = 0.08
# Concepts whose share and sequences stay as designed: every room of the impossible world's own sequences is
# a wait, half of those of nothing, and their designed shares keep the waits in bounds.
CONCEPT_SHARE_AS_DESIGNED = {"impossible", "nothing"}
# Concepts whose rooms are all waits: waiting is what they teach.
WAITING_CONCEPTS = {"impossible"}
# Sequences made of waits are drawn less until the waits of a level stay under this share.
TARGET_WAIT_SHARE = 0.2
