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
]

# World id, track id, levels: (modifiers {id: {parameter: value}}, classic worlds taught, room count, difficulty)
OTHER_WORLDS = [
    ("WorldRush", "ChallengeTrack", [
        ({"accelerating": {"acceleratingRoomInterval": 6}}, 3, 20, 0),
        ({"marathon": {"roomCountFactor": 2}}, 3, 18, 0),
        ({"asFarAsPossible": {"levelDuration": 60.0}}, 4, 30, 1),
        ({"accelerating": {"acceleratingRoomInterval": 4}}, 5, 26, 1),
        ({"superMarathon": {"roomCountFactor": 3}}, 5, 20, 1),
        ({"asFarAsPossible": {"levelDuration": 45.0}}, 6, 30, 1),
        ({"accelerating": {"acceleratingRoomInterval": 3}, "marathon": {"roomCountFactor": 2}}, 7, 24, 2),
        ({"asFarAsPossible": {"levelDuration": 40.0}, "reverseControl": {}}, 8, 30, 2),
        ({"superMarathon": {"roomCountFactor": 4}, "accelerating": {"acceleratingRoomInterval": 4}}, 9, 24, 2),
    ]),
    ("WorldTwists", "ChallengeTrack", [
        ({"reverseControl": {}}, 2, 18, 0),
        ({"memory": {"seed": 1207}}, 3, 20, 0),
        ({"colorblind": {}}, 4, 22, 0),
        ({"omniRule": {}}, 4, 16, 1),
        ({"memory": {"seed": 4711}, "reverseControl": {}}, 5, 24, 1),
        ({"endless": {}}, 6, 30, 1),
        ({"omniRule": {}, "accelerating": {"acceleratingRoomInterval": 5}}, 7, 20, 2),
        ({"colorblind": {}, "reverseControl": {}}, 9, 28, 2),
        ({"endless": {}, "accelerating": {"acceleratingRoomInterval": 6}}, 12, 30, 2),
    ]),
    ("WorldExtra", "ExtraTrack", [
        ({}, 12, 30, 1), ({}, 12, 32, 1), ({}, 12, 34, 1), ({}, 12, 36, 2), ({}, 12, 38, 2),
        ({}, 12, 40, 2), ({}, 12, 42, 2), ({}, 12, 46, 2), ({}, 12, 50, 2),
    ]),
]
