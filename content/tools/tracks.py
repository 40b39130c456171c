# The tracks beyond the classic one, as tables: each level names its twists (modifier ids with the
# parameters this level sets) and how much of the classic vocabulary it mixes. Edit here, then run
# make_content.py.

# Modifier definitions: id, class, default parameters ({name: value}; ints and floats keep their type).
MODIFIERS = [
    ("accelerating", "AcceleratingModifier", {"acceleratingRoomInterval": 5}),
    ("asFarAsPossible", "AsFarAsPossibleModifier", {"levelDuration": 60.0}),
    ("marathon", "MarathonModifier", {"roomCountFactor": 2}),
    ("superMarathon", "SuperMarathonModifier", {"roomCountFactor": 3}),
    ("memory", "MemoryModifier", {"seed": -1}),
    ("reverseControl", "ReverseControlModifier", {}),
    ("colorblind", "ColorblindModifier", {}),
    ("endless", "EndlessModifier", {}),
    ("omniRule", "OmniRuleModifier", {}),
    ("timeAttack", "TimeAttackModifier", {}),
    ("hardening", "HardeningModifier", {}),
    # Survival is hardening sections played against a timer that speeds up.
    ("survival", "SurvivalModifier", {}, ["hardening", "accelerating"]),
]

# The sections of hardening and survival runs: rooms, then the classic level whose mix they play.
HARDENING_SECTIONS = [(6, "WorldBasics-5"), (6, "WorldNot-5"), (8, "WorldColors-5"), (8, "WorldNothing-5"),
                      (10, "WorldLogic-5"), (12, "WorldLiar-8")]

# World id, track id, levels: (modifiers {id: {parameter: value}}, classic worlds taught, room count, difficulty[,
# concepts in front])
OTHER_WORLDS = [
    ("WorldRush", "ChallengeTrack", [
        ({"accelerating": {"acceleratingRoomInterval": 6}}, 3, 20, 0),
        ({"marathon": {"roomCountFactor": 2}}, 3, 18, 0),
        ({"asFarAsPossible": {"levelDuration": 60.0}}, 4, 30, 1),
        ({"accelerating": {"acceleratingRoomInterval": 4}}, 5, 26, 1),
        ({"timeAttack": {}}, 5, 20, 1),
        ({"asFarAsPossible": {"levelDuration": 45.0}}, 6, 30, 1),
        ({"accelerating": {"acceleratingRoomInterval": 4}, "marathon": {"roomCountFactor": 2}}, 7, 24, 2),
        ({"asFarAsPossible": {"levelDuration": 40.0}, "reverseControl": {}}, 8, 30, 2),
        # The rush ends long but within reach: twice its 24 rooms, the timer speeding up every six.
        ({"superMarathon": {"roomCountFactor": 2}, "accelerating": {"acceleratingRoomInterval": 6}}, 9, 24, 2),
    ]),
    ("WorldTwists", "ChallengeTrack", [
        ({"reverseControl": {}}, 2, 18, 0),
        ({"memory": {"seed": 1207}}, 3, 20, 0),
        ({"colorblind": {}}, 4, 22, 0),
        ({"omniRule": {}}, 4, 16, 1),
        ({"memory": {"seed": 4711}, "reverseControl": {}}, 5, 24, 1),
        ({"hardening": {}}, 9, 50, 1),
        ({"omniRule": {}, "accelerating": {"acceleratingRoomInterval": 5}}, 7, 20, 2),
        ({"survival": {"acceleratingRoomInterval": 6}}, 9, 50, 2),
        ({"endless": {}, "accelerating": {"acceleratingRoomInterval": 6}}, 12, 30, 2),
    ]),
    # Every extra level is its own: after the whole vocabulary, each puts a family of the classic concepts
    # in front (the fifth entry), or a twist, and the track ends on all of them against a speeding timer.
    ("WorldExtra", "ExtraTrack", [
        ({}, 12, 30, 1),
        ({"colorblind": {}, "reverseControl": {}}, 12, 32, 1),
        # Words against their looks: colours, ink that lies about them, and not.
        ({}, 12, 34, 1, ("not", "colors", "misleadingInk")),
        ({"superMarathon": {"roomCountFactor": 3}}, 12, 24, 2),
        ({"endless": {}}, 12, 38, 2),
        # Doors: colours, missing doors and rainbow doors.
        ({}, 12, 40, 2, ("colors", "missingDoors", "rainbowDoors")),
        # The logic words: and, or, then, across and along, read at a quickening pace.
        ({"accelerating": {"acceleratingRoomInterval": 10}}, 12, 42, 2, ("andOr", "then", "axisWords")),
        # Rules that lie, with the controls turned around.
        ({"reverseControl": {}}, 12, 46, 2, ("lies", "misleadingInk", "not")),
        # The last: everything, the timer speeding up every eight rooms.
        ({"accelerating": {"acceleratingRoomInterval": 8}}, 12, 50, 2),
    ]),
]
# How much more a level's concepts in front weigh than the rest of its mix.
FOCUS_WEIGHT = 4.0

# The tracks beyond the classic one are locked at start. Each opens when the player wins the classic level
# named here: the challenge once three worlds have taught colours (with the "challenge unlocked"
# achievement), its twisted world once and/or are known, the extra track at the end of the classic track,
# the daily level once not is known and the weekly level after the impossible world. Inside a world each
# level opens the next.
UNLOCKED_BY = {
    "WorldRush-1": "WorldColors-9",
    "WorldTwists-1": "WorldLogic-9",
    "WorldExtra-1": "WorldRainbow-9",
    "Daily1": "WorldNot-9",
    "Weekly1": "WorldImpossible-9",
}

# Game ids of levels whose ids are not "<world>-<number>", and the leaderboards levels report to.
LEVEL_GAME_IDS = {}
LEVEL_LEADERBOARDS = {"Daily1": "LeaderboardDaily", "Weekly1": "LeaderboardWeekly",
                      "WorldRush-3": "LeaderboardRush", "WorldExtra-5": "LeaderboardEndless"}

# The daily track: levels generated anew for every day or week from the server date. Each one draws its
# difficulty, then a number of twists from every pool (never the same twists three days or weeks running),
# then (for survival and as-far-as-possible) a position in the classic track between the orders of the two
# named worlds (counted from 1), and the world at that position of the track's list (counted from 0: the
# world after the one of that order) lends the mix of its level -2, -5 or -8 (by difficulty).
# Survival plays one section per classic world before the drawn one, so its last world stays within the
# sections the recurrence has (6 a day, 9 a week) and its first is past the opening world.
# The memory twist stays out of the pools: its thresholds, half as many rooms again, would ask an
# as-far-as-possible run for a room a second, beyond a person's pace of about 1.3 s. Survival stays out
# too: its thresholds are 120 or 150 rooms, and its timer is down to 0.75 s a room long before that.
# Survival is played in the challenge track, where its stars are authored.
DAILY_WORLD = ("WorldDaily", "DailyTrack")
RECURRENT_LEVELS = [
    {
        "gameId": "Daily1", "recurrence": 1, "leaderboard": "LeaderboardDaily",
        "worlds": ("WorldNot", "WorldInk"),
        "difficulties": [(0, 0.35), (1, 0.45), (2, 0.2)],
        "pools": [
            # The run's shape: as far as the clock allows.
            ([(1, 1.0)], [("asFarAsPossible", 1.0)]),
            # Every other day or so a twist on top (as often as not, so that a plain day seldom comes a
            # third time running and is drawn again).
            ([(0, 0.5), (1, 0.5)], [("reverseControl", 1.0), ("colorblind", 1.0)]),
        ],
        # Played on a day whose draws name no borrowed level.
        "fallback": "WorldNothing-5",
    },
    {
        "gameId": "Weekly1", "recurrence": 2, "leaderboard": "LeaderboardWeekly",
        "worlds": ("WorldNothing", "WorldLiar"),
        "difficulties": [(1, 0.5), (2, 0.5)],
        "pools": [
            ([(1, 1.0)], [("asFarAsPossible", 1.0)]),
            ([(0, 0.3), (1, 0.5), (2, 0.2)], [("reverseControl", 1.0), ("colorblind", 1.0)]),
        ],
        "fallback": "WorldLiar-5",
    },
]
# Enough rooms for the best thresholds a generated level can ask (survival: 150).
RECURRENT_ROOM_COUNT = 999
