"""The phone services' authored data: advertisement slots, the privacy check's hosts, the product's pages."""

# (name, type 1 banner / 2 interstitial / 3 rewarded, unit id, load at once, banner position, interval)
AD_DESCRIPTIONS = [
    ("Between screens", 2, "zintar2-interstitial", True, 1, 3),
    ("Continue and diamonds", 3, "zintar2-rewarded", True, 1, 1),
]
AD_SHOW_TIMEOUT = 3.0

# The region check asks the advertising provider whether the player is in the European Economic Area, then a
# geolocation service; only https hosts are ever asked.
REGION_CHECK_EEA_HOST = "https://adservice.google.com"
REGION_CHECK_GEOLOCATION_HOST = "https://get.geojs.io"
PRODUCT_WEBSITE = "https://zintar2.example.org"
CONTACT_ADDRESS = "feedback@zintar2.example.org"


def settings_fields():
    """The global settings' fields of the services."""
    fields = achievement_settings()
    fields.update({
        "adDescriptions": [{"name": name, "adType": ad_type, "adUnit": unit, "loadAutomatically": automatic,
                            "bannerPosition": position, "interval": interval}
                           for name, ad_type, unit, automatic, position, interval in AD_DESCRIPTIONS],
        "adShowTimeout": AD_SHOW_TIMEOUT,
        "regionCheckEeaHost": REGION_CHECK_EEA_HOST,
        "regionCheckGeolocationHost": REGION_CHECK_GEOLOCATION_HOST,
        "productWebsite": PRODUCT_WEBSITE,
        "contactAddress": CONTACT_ADDRESS,
    })
    return fields


# ---- Achievements. ----

# (achievement id = the game's key name, key number, hidden on the stores, points of its own or None).
ACHIEVEMENTS = [
    ("Diamonds_500", 1, False, None), ("AThousandDeaths", 2, True, None), ("AllWorldBasics", 3, False, None),
    ("AllWorldColorblind", 4, False, None), ("AllWorldColorist", 5, False, None), ("AllWorldEmpty", 6, False, None),
    ("AllWorldExtra1", 7, False, None), ("AllWorldExtra2", 8, False, None), ("AllWorldExtra3", 9, False, None),
    ("AllWorldExtra4", 10, False, None), ("AllWorldFollowing", 12, False, None),
    ("AllWorldGeometrist", 13, False, None), ("AllWorldImpossible", 14, False, None), ("AllWorldLiar", 15, False, None),
    ("AllWorldLogical", 16, False, None), ("AllWorldMissingDoor", 17, False, None), ("AllWorldRainbow", 18, False, None),
    ("BestReaction_50ms", 19, True, 50), ("BestReaction_100ms", 20, False, 20),
    ("Challenge_8Levels_1Star", 21, False, 30), ("Credits", 22, False, None), ("Daily_3Consecutives", 23, False, None),
    ("Daily_7Consecutives", 24, False, 30), ("Earn_100Stars", 25, False, None), ("Earn_200Stars", 26, False, 20),
    ("Earn_400Stars", 27, False, 50), ("FirstLevel", 28, False, None), ("UltimateSurvivor_3Stars", 29, True, 50),
    ("Unlock_10Characters", 30, False, 20), ("UnlockChallengeTrack", 31, False, None),
]
# The game alone keeps these; the stores never hear of them.
INGAME_ONLY = {"Credits"}
DEFAULT_POINTS = 10
# Which world each "all levels of a world" achievement stands for; its last level unlocks it. The fifth extra
# world of the design has no world of ours yet, so AllWorldExtra5 (key 11) has no achievement.
WORLD_ACHIEVEMENTS = [
    ("AllWorldBasics", "WorldBasics"), ("AllWorldColorist", "WorldColors"), ("AllWorldColorblind", "WorldInk"),
    ("AllWorldEmpty", "WorldNothing"), ("AllWorldImpossible", "WorldImpossible"), ("AllWorldLogical", "WorldLogic"),
    ("AllWorldFollowing", "WorldThen"), ("AllWorldLiar", "WorldLiar"), ("AllWorldMissingDoor", "WorldMissing"),
    ("AllWorldGeometrist", "WorldAxis"), ("AllWorldRainbow", "WorldRainbow"), ("AllWorldExtra1", "WorldExtra"),
    ("AllWorldExtra2", "WorldRush"), ("AllWorldExtra3", "WorldTwists"), ("AllWorldExtra4", "WorldNot"),
]
LEVELS_PER_WORLD = 9
# (key number, value): plain thresholds and the survival level whose three stars count.
ACHIEVEMENT_VALUES = [(1, 500), (2, 1000), (21, 8), (29, "WorldTwists-8"), (30, 10)]
# (category 1 daily runs / 2 stars / 3 best reaction in seconds, [(key number, value)]).
CATEGORIZED_ACHIEVEMENT_VALUES = [
    (1, [(23, 3), (24, 7)]),
    (2, [(25, 100), (26, 200), (27, 400)]),
    (3, [(19, 0.05), (20, 0.1)]),
]


def world_achievements():
    return WORLD_ACHIEVEMENTS


def union(value):
    if isinstance(value, int):
        return {"type": 2, "intValue": value}
    if isinstance(value, float):
        return {"type": 3, "floatValue": value}
    return {"type": 0, "stringValue": str(value)}


def achievement_settings():
    by_level = [{"levelId": "WorldBasics-1", "achievements": [28]}]
    keys = {name: key for name, key, _, _ in ACHIEVEMENTS}
    for achievement_id, world in WORLD_ACHIEVEMENTS:
        by_level.append({"levelId": "%s-%d" % (world, LEVELS_PER_WORLD), "achievements": [keys[achievement_id]]})
    return {
        "achievements": [{"key": key, "achievementId": name} for name, key, _, _ in ACHIEVEMENTS],
        "achievementsByLevel": by_level,
        "achievementValues": [{"key": key, "value": union(value)} for key, value in ACHIEVEMENT_VALUES],
        "categorizedAchievementValues": [
            {"keyCategory": category, "values": [{"key": key, "value": union(value)} for key, value in values]}
            for category, values in CATEGORIZED_ACHIEVEMENT_VALUES],
    }


def achievement_records(record, database):
    records = []
    for name, _, hidden, points in ACHIEVEMENTS:
        fields = {"tags": ["status=ok"] + (["ingame-only"] if name in INGAME_ONLY else []),
                  "SteamID": name, "GOGID": name, "EpicID": name, "IOSID": "zintar2." + name.lower(),
                  "GPGID": "zintar2." + name.lower(), "IsHidden": hidden}
        if points is not None:
            fields["isOverriddingPoints"] = {"overridding": True, "points": points}
        records.append(record("AchievementDefinition", name, fields))
    head = database("AchievementDatabase", "_achievements", [r["name"] for r in records])
    # The names and descriptions sit in the "Services" packs.
    head["fields"].update({"DefaultPoints": DEFAULT_POINTS, "achievementTranslationPackIndex": 0})
    return [head] + records


# ---- Reminders. ----

# (id, title keys, text keys, days after the launch, at that hour and minute or at the launch's time of day).
NOTIFICATIONS = [
    ("ComeBackTomorrow", ["notifications.local.title1", "notifications.local.title2"],
     ["notifications.local.text1", "notifications.local.text2"], 1, (18, 0)),
    ("ComeBackInThreeDays", ["notifications.local.title1", "notifications.local.title2"],
     ["notifications.local.text3"], 3, (18, 0)),
]


def notification_records(record, database):
    records = []
    for notification_id, titles, texts, days, time in NOTIFICATIONS:
        fields = {"tags": ["type=Local"], "i18nTitleKeys": titles, "i18nTextKeys": texts, "daysInterval": days,
                  "useSpecificTime": time is not None}
        if time is not None:
            fields.update({"hour": time[0], "minute": time[1]})
        records.append(record("LocalNotificationDefinition", notification_id, fields))
    return [database("NotificationDatabase", "_notifications", [r["name"] for r in records])] + records


def write_records(write, record, database):
    write("Definitions/Achievements.json", achievement_records(record, database))
    write("Definitions/Notifications.json", notification_records(record, database))
