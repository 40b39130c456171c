# The global settings that travel with the configuration: rule-word and door colours for normal and
# colour-blind play, the interface's named colours and the default tunable parameters.

# Token values: red 5, blue 6, yellow 7, green 8, white 9, transparent 10, rainbow 16.
TOKEN_COLORS = [(5, "#E8433AFF"), (6, "#2F7DE1FF"), (7, "#F5C518FF"), (8, "#3DBB5AFF"), (9, "#FFFFFFFF"),
                (10, "#FFFFFF00"), (16, "#FFFFFFFF")]
# Colour-blind play keeps the hues apart in lightness as well (orange, sky blue, pale yellow, teal).
COLORBLIND_TOKEN_COLORS = [(5, "#D55E00FF"), (6, "#56B4E9FF"), (7, "#F0E442FF"), (8, "#009E73FF"),
                           (9, "#FFFFFFFF"), (10, "#FFFFFF00"), (16, "#FFFFFFFF")]
# ColorName values: PrimaryBlack 0, PrimaryWhite 1, Primary 2, Secondary 3, DailyOrange 4, DarkGrey 5.
GAME_COLORS = [(0, "#141821FF"), (1, "#FFFFFFFF"), (2, "#2F7DE1FF"), (3, "#7A5CFAFF"), (4, "#FF9A1FFF"),
               (5, "#3A3F4BFF")]
# RemoteParameters values with the texts the game reads when nothing is fetched.
DEFAULT_PARAMETERS = [(0, "4"), (1, "2"), (2, "1"), (3, "2"), (4, "5"), (5, "-1"), (6, "0"), (7, "0"), (9, "0"),
                      (10, "0"), (12, "reference"), (14, "3"), (15, "5"), (19, "reference")]
