# Themes, collectibles, collections and leaderboards as tables. A theme is built from one base colour:
# the background darkens it, buttons take it bright, texts stay readable on both.
import colorsys

THEME_COLOR_FIELDS = [
    "veilColor", "gameoverVeilColor", "victoryVeilColor", "particleColor", "primaryColor", "primaryDarkColor",
    "mainButtonColor", "mainButtonPressedColor", "mainButtonDisabledColor", "mainButtonTextColor",
    "mainButtonDisabledTextColor", "dailyButtonColor", "dailyButtonPressedColor", "dailyButtonIconColor",
    "dailyButtonTextColor", "transparentButtonColor", "transparentButtonPressedColor",
    "transparentButtonIconColor", "transparentButtonTextColor", "plainButtonColor", "plainButtonPressedColor",
    "plainButtonIconColor", "plainButtonTextColor", "sectionTextColor", "secondLineTextColor",
    "thirdLineTextColor", "lastLineTextColor", "subsectionButtonColor", "subsectionButtonPressedColor",
    "subsectionIndicatorColor", "subsectionBackgroundColor", "subsectionIconColor", "subsectionTextColor",
    "starColor", "landscapeTransparentButtonColor"]

# Theme id -> base hue in degrees. Every track, world and collection names one. The menus fall back on
# "ClassicTrackTheme"; the world of rules that follow one another wears "WorldFollowingTheme", under which
# the continue panel's dark emphasis takes the theme's own colour.
THEME_OF_WORLD = {"WorldThen": "WorldFollowingTheme"}
THEME_HUES = {
    "ClassicTrackTheme": 205, "ThemeChallenge": 12, "ThemeDaily": 45, "ThemeExtra": 280,
    "ThemeWorldBasics": 200, "ThemeWorldNot": 225, "ThemeWorldColors": 330, "ThemeWorldNothing": 190,
    "ThemeWorldImpossible": 260, "ThemeWorldInk": 300, "ThemeWorldLogic": 150, "WorldFollowingTheme": 120,
    "ThemeWorldLiar": 0, "ThemeWorldMissing": 30, "ThemeWorldAxis": 175, "ThemeWorldRainbow": 55,
    "ThemeWorldRush": 18, "ThemeWorldTwists": 345, "ThemeWorldExtra": 275, "ThemeWorldDaily": 45,
    "ThemeCharacters": 210, "ThemeBackgrounds": 140, "ThemeCubes": 35,
}


def hex_color(hue, saturation, value, alpha=1.0):
    r, g, b = colorsys.hsv_to_rgb((hue % 360) / 360.0, saturation, value)
    return "#%02X%02X%02X%02X" % tuple(round(c * 255) for c in (r, g, b, alpha))


def theme_fields(hue):
    bright = hex_color(hue, 0.65, 0.95)
    pressed = hex_color(hue, 0.75, 0.75)
    dark = hex_color(hue, 0.70, 0.30)
    white = "#FFFFFFFF"
    soft = "#FFFFFFB3"
    colors = {
        "veilColor": hex_color(hue, 0.6, 0.15, 0.6), "gameoverVeilColor": "#2A0A0ACC",
        "victoryVeilColor": hex_color(hue, 0.4, 0.25, 0.8), "particleColor": hex_color(hue, 0.3, 1.0, 0.7),
        "primaryColor": bright, "primaryDarkColor": dark,
        "mainButtonColor": bright, "mainButtonPressedColor": pressed, "mainButtonDisabledColor": "#8C8C8CFF",
        "mainButtonTextColor": white, "mainButtonDisabledTextColor": "#D0D0D0FF",
        "dailyButtonColor": hex_color(45, 0.8, 1.0), "dailyButtonPressedColor": hex_color(45, 0.85, 0.8),
        "dailyButtonIconColor": white, "dailyButtonTextColor": white,
        "transparentButtonColor": "#FFFFFF00", "transparentButtonPressedColor": "#FFFFFF33",
        "transparentButtonIconColor": white, "transparentButtonTextColor": white,
        "plainButtonColor": white, "plainButtonPressedColor": "#E6E6E6FF",
        "plainButtonIconColor": dark, "plainButtonTextColor": dark,
        "sectionTextColor": white, "secondLineTextColor": soft, "thirdLineTextColor": "#FFFFFF80",
        "lastLineTextColor": hex_color(hue, 0.25, 1.0),
        "subsectionButtonColor": hex_color(hue, 0.5, 0.45), "subsectionButtonPressedColor": hex_color(hue, 0.55, 0.35),
        "subsectionIndicatorColor": bright, "subsectionBackgroundColor": hex_color(hue, 0.6, 0.2, 0.9),
        "subsectionIconColor": white, "subsectionTextColor": white,
        "starColor": "#FFD23FFF", "landscapeTransparentButtonColor": "#FFFFFF26",
    }
    assert list(colors) == THEME_COLOR_FIELDS
    fields = {"backgroundGradient": {"colorKeys": [{"time": 0.0, "color": hex_color(hue, 0.55, 0.55)},
                                                   {"time": 1.0, "color": hex_color(hue + 25, 0.75, 0.22)}]}}
    fields.update(colors)
    return fields


# Collectibles: id, type, index, price in diamonds, owned from the start.
COLLECTIBLES = [
    ("CharacterExplorer", "Character", 0, 0, True), ("CharacterRunner", "Character", 1, 25, False),
    ("CharacterKnight", "Character", 2, 50, False), ("CharacterRobot", "Character", 3, 80, False),
    ("CharacterGhost", "Character", 4, 120, False),
    ("CharacterScout", "Character", 5, 150, False),
    ("CharacterSprinter", "Character", 6, 180, False),
    ("CharacterPaladin", "Character", 7, 220, False),
    ("CharacterDroid", "Character", 8, 260, False),
    ("CharacterSpirit", "Character", 9, 300, False),
    ("BackgroundDawn", "Background", 0, 0, True), ("BackgroundOcean", "Background", 1, 30, False),
    ("BackgroundForest", "Background", 2, 60, False), ("BackgroundNight", "Background", 3, 100, False),
    ("CubeStone", "Cube", 0, 0, True), ("CubeGlass", "Cube", 1, 20, False), ("CubeGold", "Cube", 2, 150, False),
    ("CubeNeon", "Cube", 3, 70, False),
]

# The sprite on each track's and collection's tab (drawn by make_sprites.py).
TRACK_ICONS = {"ClassicTrack": "track_classic", "ChallengeTrack": "track_challenge", "ExtraTrack": "track_extra",
               "DailyTrack": "track_daily"}
COLLECTION_ICONS = {"Characters": "collection_characters", "Backgrounds": "collection_backgrounds",
                    "Cubes": "collection_cubes"}

COLLECTIBLE_TYPES = {"Character": 0, "Background": 1, "Cube": 2}

# Collections: id, type, index, theme.
COLLECTIONS = [("Characters", "Character", 0, "ThemeCharacters"),
               ("Backgrounds", "Background", 1, "ThemeBackgrounds"), ("Cubes", "Cube", 2, "ThemeCubes")]

# Leaderboards: id, store id, recurrence (1 daily, 2 weekly, 3 all time).
LEADERBOARDS = [("LeaderboardDaily", "zintar2.daily", 1), ("LeaderboardWeekly", "zintar2.weekly", 2),
                ("LeaderboardEndless", "zintar2.endless", 3), ("LeaderboardRush", "zintar2.rush", 3)]
