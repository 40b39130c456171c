#!/usr/bin/env python3
"""Writes the generated content records from the tables beside this script.

    content/tools/make_content.py [--tool build/bin/zintar2-tool]

With --tool, the provider table (providers.tsv: id, difficulty, length, concept, share of its rooms that
are waits, share that show its concept) is refreshed from the
game's own catalogue first. The records it writes are plain JSON that a designer may also edit by hand;
rerunning the script overwrites them."""
import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "resources")
sys.path.insert(0, HERE)

import curve  # noqa: E402
import looks  # noqa: E402
import services  # noqa: E402
import settings  # noqa: E402
import tracks  # noqa: E402
import translations_looks  # noqa: E402
import translations_tutorial  # noqa: E402
import translations_worlds  # noqa: E402
import worlds  # noqa: E402

DIFFICULTY_NAMES = ["Easy", "Normal", "Hard"]


def read_providers(tool):
    table = os.path.join(HERE, "providers.tsv")
    if tool:
        text = subprocess.run([tool, "content", "--providers"], check=True, capture_output=True, text=True).stdout
        with open(table, "w", encoding="utf-8") as out:
            out.write(text)
    providers = []
    with open(table, encoding="utf-8") as rows:
        for row in rows:
            if row.strip():
                provider_id, difficulty, length, concept, waits, shows = row.rstrip("\n").split("\t")
                providers.append({"id": provider_id, "difficulty": int(difficulty), "length": int(length),
                                  "concept": concept, "waits": float(waits), "shows": float(shows)})
    return providers


def record(class_name, name, fields):
    return {"class": class_name, "name": name, "fields": fields}


def database(class_name, name, ids):
    return record(class_name, name, {"serializableEntryDictionary": {"serializedKeys": ids, "serializedValues": ids}})


def write(relative_path, records):
    path = os.path.join(RESOURCES, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write("[\n")
        out.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in records))
        out.write("\n]\n")


def mix_id(concept, difficulty):
    return "Mix.%s.%s" % (concept, DIFFICULTY_NAMES[difficulty])


def sequence_records(providers):
    """One definition a provider, then for every concept and difficulty a group that draws any provider of
    that concept: levels name the groups. A concept without providers of a difficulty lends the nearest one."""
    records = [record("SequenceDefinition", p["id"],
                      {"difficulty": p["difficulty"], "providerIds": [p["id"]], "comment": p["concept"]})
               for p in providers]
    groups = {}
    for concept in worlds.CONCEPTS:
        own = [p for p in providers if p["concept"] == concept]
        if not own:
            continue
        for difficulty in range(3):
            for distance in range(3):
                chosen = [p["id"] for p in own if abs(p["difficulty"] - difficulty) == distance]
                if chosen:
                    break
            groups[mix_id(concept, difficulty)] = chosen
            records.append(record("SequenceDefinition", mix_id(concept, difficulty),
                                  {"difficulty": difficulty, "providerIds": chosen,
                                   "comment": "any %s sequence" % concept}))
    ids = [r["name"] for r in records]
    return [database("SequenceDatabase", "_sequences", ids)] + records, groups


def link_tags(game_id, extra):
    return {"tags": ["gameId=" + game_id, "firebaseVariant=reference"] + extra + ["status=ok"]}


def palettes(providers):
    """The sequences of each concept by difficulty, each a provider with its designed weight; a concept
    without sequences of a difficulty lends its nearest one."""
    table = {}
    for concept in worlds.CONCEPTS:
        own = [p for p in providers if p["concept"] == concept]
        for difficulty in range(3):
            for distance in range(3):
                chosen = [p for p in own if abs(p["difficulty"] - difficulty) == distance]
                if chosen:
                    break
            table[(concept, difficulty)] = [dict(p, weight=curve.SEQUENCE_WEIGHTS.get(p["id"], 1.0)) for p in chosen]
    return table


def spread(rooms, palette, tiers, share, damping):
    """Adds the rooms of one concept to a level: share of its rooms, spread over the concept's difficulties
    by tiers, each sequence by its designed weight; damping lowers the sequences whose rooms are waits."""
    for difficulty, tier in enumerate(tiers):
        entries = palette[difficulty]
        weights = [p["weight"] * (1.0 - damping * p["waits"]) for p in entries]
        # Damped sequences give their rooms up to the rest of the level, not to their neighbours.
        total = sum(p["weight"] for p in entries)
        if tier <= 0 or total <= 0:
            continue
        for p, weight in zip(entries, weights):
            rooms[p["id"]] = rooms.get(p["id"], (0.0, p))
            rooms[p["id"]] = (rooms[p["id"]][0] + share * tier * weight / total, p)


def level_rooms(table, concept, taught, share, tiers, damping):
    """The level's rooms by sequence, as shares: its own concept first, as designed, then the review of
    older ones, whose waits damping lowers."""
    rooms = {}
    # The impossible world's own rooms are its waits: they are never drawn less.
    spread(rooms, {d: table[(concept, d)] for d in range(3)}, tiers, share if taught else 1.0,
           0.0 if concept in curve.CONCEPT_SHARE_AS_DESIGNED else damping)
    review = {}
    for age, old in enumerate(reversed(taught)):
        review[old] = (curve.REVIEW_WEIGHTS["directions"] if old == "directions" else
                       curve.REVIEW_WEIGHTS["previous" if age == 0 else "older"]) * curve.REVIEW_FACTORS.get(old, 1.0)
    total = sum(review.values())
    for old, weight in review.items():
        spread(rooms, {d: table[(old, d)] for d in range(3)}, tiers, (1.0 - share) * weight / total, damping)
    whole = sum(room_share for room_share, _ in rooms.values()) or 1.0
    return {key: (room_share / whole, p) for key, (room_share, p) in rooms.items()}


def balanced_rooms(table, concept, taught, share, tiers, early):
    """The designed level, with the sequences made of waits drawn less until waits stay within the curve's
    bound, and the concept's share raised where too few of its rooms show it."""
    target = curve.TARGET_EARLY_CONCEPT_SHARE if early else curve.TARGET_CONCEPT_SHARE
    if concept in curve.CONCEPT_SHARE_FLOORS:
        target = max(target, curve.CONCEPT_SHARE_FLOORS[concept] + curve.CONCEPT_SHARE_MARGIN)
    for step in range(11):
        damping = step / 10.0
        designed = share
        for _ in range(20):
            rooms = level_rooms(table, concept, taught, designed, tiers, damping)
            shows = sum(r * p["shows"] for r, p in rooms.values() if p["concept"] == concept)
            if not taught or concept in curve.CONCEPT_SHARE_AS_DESIGNED or shows >= target or \
                    designed >= curve.MAX_CONCEPT_SHARE:
                break
            designed = min(curve.MAX_CONCEPT_SHARE, designed + 0.05)
        # The impossible world's own rooms are its lesson, not waits to keep few.
        waits = sum(r * p["waits"] for r, p in rooms.values()
                    if not (concept in curve.WAITING_CONCEPTS and p["concept"] == concept))
        if waits <= curve.TARGET_WAIT_SHARE:
            break
    return rooms


def classic_levels(providers, groups):
    table = palettes(providers)
    levels = []
    game_ids = [(w, n) for w, _ in worlds.CLASSIC_WORLDS for n in range(1, len(curve.CURVE[w]) + 1)]
    for world_index, (world_id, concept) in enumerate(worlds.CLASSIC_WORLDS):
        taught = [c for _, c in worlds.CLASSIC_WORLDS[:world_index]]
        for level_number, row in enumerate(curve.CURVE[world_id], start=1):
            room_count, thresholds, difficulty_name, share, tiers = row
            game_id = "%s-%d" % (world_id, level_number)
            rooms = balanced_rooms(table, concept, taught, share, tiers, level_number <= 3)
            only = curve.LEVEL_SEQUENCES_ONLY.get(game_id)
            if only:
                rooms = {sequence_id: (room_share, None) for sequence_id, room_share in only.items()}
            # A sequence of several rooms is drawn less often, so that the draws give these shares of rooms.
            mix = [{"sequenceId": sequence_id, "weight": round(room_share / max(p["length"] if p else 1, 1), 6)}
                   for sequence_id, (room_share, p) in rooms.items() if room_share > 0]
            start = [mix_id(concept, 0)] * 2 if level_number == 1 and mix_id(concept, 0) in groups else []
            if only and start:
                start = list(only)[:2]
            twists = curve.LEVEL_TWISTS.get(game_id, {})
            position = game_ids.index((world_id, level_number))
            unlocks = ["%s-%d" % game_ids[position + 1]] if position + 1 < len(game_ids) else []
            unlocks += [level for level, unlocker in tracks.UNLOCKED_BY.items() if unlocker == game_id]
            fields = link_tags(game_id, ["world=" + world_id, "track=ClassicTrack"])
            fields.update({
                "orderInWorld": level_number, "roomCount": room_count,
                "difficulty": DIFFICULTY_NAMES.index(difficulty_name), "starThresholds": list(thresholds),
                "startSequences": start, "randomSequences": mix,
                # The curve sets every sequence's weight itself.
                "overrideWeigthsByDifficulty": True, "overridenWeightsByDifficulty": [1.0, 1.0, 1.0],
                "randomSequencesWeight": 1.0, "levelSequencesWeight": 0.0,
                "unlockedAtStart": position == 0, "unlockedLevelGameIds": unlocks,
            })
            if twists:
                fields["modifiers"] = list(twists)
                fields["overriddenModifierParameters"] = dictionary(
                    {"%s/%s" % (m, name): value for m, parameters in twists.items() for name, value in parameters.items()})
            if game_id in worlds.DOUBLE_TAP_LEVELS:
                fields["ShowDoubleTapTutorial"] = True
            levels.append(record("LevelDefinition", game_id, fields))
    return levels


def union(value):
    """A parameter value as a stored union: ints, floats, bools and texts keep their type."""
    if isinstance(value, bool):
        return {"type": 1, "boolValue": value}
    if isinstance(value, int):
        return {"type": 2, "intValue": value}
    if isinstance(value, float):
        return {"type": 3, "floatValue": value}
    return {"type": 0, "stringValue": str(value)}


def dictionary(values):
    return {"serializedKeys": list(values), "serializedValues": [union(v) for v in values.values()]}


def modifier_records():
    records = []
    for modifier_id, class_name, parameters, *parts in tracks.MODIFIERS:
        fields = {"parameters": dictionary(parameters)} if parameters else {}
        fields["sprite"] = "twist_" + modifier_id
        if parts:
            fields["combinedModifiers"] = parts[0]
        records.append(record(class_name, modifier_id, fields))
    return [database("LevelModifierDatabase", "_level_modifiers", [r["name"] for r in records])] + records


def taught_mix(groups, providers, world_count, lead_weight=1.0, focus=()):
    """Every concept of the first world_count classic worlds, the latest ones (or those in focus) weighing
    most; the groups made of waits are drawn less until the waits stay within the curve's bound."""
    waits_of = {p["id"]: p["waits"] for p in providers}
    entries = []
    for index, (_, concept) in enumerate(worlds.CLASSIC_WORLDS[:world_count]):
        if focus:
            weight = tracks.FOCUS_WEIGHT if concept in focus else 1.0
        else:
            weight = lead_weight if index >= world_count - 2 else 1.0
        for difficulty in range(3):
            group = mix_id(concept, difficulty)
            if group in groups:
                members = groups[group]
                waits = sum(waits_of.get(m, 0.0) for m in members) / max(len(members), 1)
                entries.append((group, weight, waits))
    for step in range(11):
        damping = step / 10.0
        mix = [{"sequenceId": group, "weight": round(weight * (1.0 - damping * waits), 6)}
               for group, weight, waits in entries]
        total = sum(entry["weight"] for entry in mix) or 1.0
        share = sum(entry["weight"] * waits for entry, (_, _, waits) in zip(mix, entries)) / total
        if share <= curve.TARGET_WAIT_SHARE:
            break
    return [entry for entry in mix if entry["weight"] > 0]


def other_levels(groups, providers):
    levels = []
    for world_id, track_id, rows in tracks.OTHER_WORLDS:
        game_ids = [tracks.LEVEL_GAME_IDS.get((world_id, n), "%s-%d" % (world_id, n))
                    for n in range(1, len(rows) + 1)]
        for level_number, (modifiers, taught, room_count, difficulty, *focus) in enumerate(rows, start=1):
            game_id = game_ids[level_number - 1]
            mix = taught_mix(groups, providers, taught, 2.0, focus[0] if focus else ())
            if "omniRule" in modifiers:
                # One rule held over several rooms: the run draws the rules made for it.
                mix = [{"sequenceId": mix_id("oneRule", d), "weight": 3.0} for d in range(3)] + \
                      [{"sequenceId": mix_id("directions", 0), "weight": 0.5}]
            overrides = {"%s/%s" % (m, name): value for m, parameters in modifiers.items()
                         for name, value in parameters.items()}
            fields = link_tags(game_id, ["world=" + world_id, "track=" + track_id])
            fields.update({
                "orderInWorld": level_number, "roomCount": room_count, "difficulty": difficulty,
                "starThresholds": [round(room_count * 0.4), round(room_count * 0.7), room_count],
                "randomSequences": mix, "randomSequencesWeight": 1.0, "levelSequencesWeight": 0.0,
                "modifiers": list(modifiers), "overriddenModifierParameters": dictionary(overrides),
                "hardeningLevelData": [{"roomCount": rooms, "levelDefinitionId": level_id}
                                       for rooms, level_id in tracks.HARDENING_SECTIONS]
                if {"hardening", "survival"} & set(modifiers) else [],
                # Locked at start: the classic level of tracks.UNLOCKED_BY opens the world's first level.
                "unlockedAtStart": False,
                "unlockedLevelGameIds": game_ids[level_number:level_number + 1],
                "leaderboardDefinitionId": tracks.LEVEL_LEADERBOARDS.get(game_id, ""),
            })
            levels.append(record("LevelDefinition", game_id, fields))
    return levels


def tutorial_level():
    """The level a new player starts in: a few plain rooms, no world, no stars, nothing unlocked."""
    tutorial = translations_tutorial
    fields = link_tags(tutorial.GAME_ID, [])
    fields.update({
        "orderInWorld": 0, "roomCount": tutorial.ROOM_COUNT, "difficulty": 0, "starThresholds": [],
        "diamondsByStar": [], "startSequences": tutorial.START_SEQUENCES,
        "randomSequences": [{"sequenceId": mix_id("directions", 0), "weight": 1.0}],
        "randomSequencesWeight": 1.0, "levelSequencesWeight": 0.0, "unlockedAtStart": True,
    })
    return record("LevelDefinition", tutorial.GAME_ID, fields)


def tutorial_labels():
    """The tutorial's labels belong to the hand-written "Main" packs: only their keys are rewritten."""
    texts = {translations_tutorial.label_key(room, label): row
             for (room, label), row in translations_tutorial.LABELS.items()}
    for index, language in enumerate(translations_tutorial.LANGUAGES):
        path = os.path.join(RESOURCES, "LanguagePacks", "%s-Main_TranslationPack.json" % language)
        with open(path, encoding="utf-8") as source:
            pack = json.load(source)
        entries = [e for e in pack["fields"]["serializedTranslations"] if e["translationId"] not in texts]
        entries += [{"translationId": key, "translationText": row[index]} for key, row in texts.items()]
        pack["fields"]["serializedTranslations"] = entries
        with open(path, "w", encoding="utf-8") as out:
            json.dump(pack, out, ensure_ascii=False, indent=1)
            out.write("\n")


def recurrent_levels():
    """The daily track's levels: what each date draws from, not the rooms themselves."""
    levels = []
    world_id, track_id = tracks.DAILY_WORLD
    for order, level in enumerate(tracks.RECURRENT_LEVELS, start=1):
        lowest, highest = level["worlds"]
        fields = link_tags(level["gameId"], ["world=" + world_id, "track=" + track_id])
        fields.update({
            "orderInWorld": order, "roomCount": tracks.RECURRENT_ROOM_COUNT,
            "difficulty": level["difficulties"][0][0], "starThresholds": [20, 40, 60],
            "randomSequencesWeight": 0.0, "levelSequencesWeight": 1.0,
            "levelSequences": [{"levelId": level["fallback"], "weight": 1.0}],
            "unlockedAtStart": False, "leaderboardDefinitionId": level["leaderboard"],
            "recurrence": level["recurrence"],
            "modifierPools": [{"weightedPickQuantities": [{"pickQuantity": q, "Weight": w} for q, w in quantities],
                               "modifiers": [{"modifierId": m, "Weight": w} for m, w in modifiers]}
                              for quantities, modifiers in level["pools"]],
            "minIncludedWorldId": lowest, "maxIncludedWorldId": highest,
            "difficulties": [{"difficulty": d, "Weight": w} for d, w in level["difficulties"]],
        })
        levels.append(record("RecurrentLevelDefinition", level["gameId"], fields))
    return levels


TRACKS = [("ClassicTrack", 0, "ClassicTrackTheme"), ("ChallengeTrack", 1, "ThemeChallenge"),
          ("ExtraTrack", 2, "ThemeExtra"), ("DailyTrack", 3, "ThemeDaily")]


def world_rows():
    """Every world with its track, order and the concept its opening lesson teaches (none: no lesson)."""
    # Worlds count from 1 in their track, as the first world's rules and the menu read them.
    rows = [(world_id, "ClassicTrack", order, concept)
            for order, (world_id, concept) in enumerate(worlds.CLASSIC_WORLDS, start=1)]
    orders = {}
    for world_id, track_id, _ in tracks.OTHER_WORLDS + [tracks.DAILY_WORLD + (None,)]:
        rows.append((world_id, track_id, orders.get(track_id, 1), None))
        orders[track_id] = orders.get(track_id, 1) + 1
    return rows


def presentation_records():
    """Tracks, worlds, themes, collectibles, collections and leaderboards, each file with its database."""
    track_records = []
    for track_id, index, theme in TRACKS:
        # The menu shows the main tracks as rows of the level select and the daily track apart.
        fields = link_tags(track_id, ["type=daily" if track_id == "DailyTrack" else "type=main"])
        # One level slot between two worlds: the separator cube stands in it.
        fields.update({"index": index, "icon": looks.TRACK_ICONS[track_id], "worldsSpacing": [2, 0, 0], "ThemeId": theme,
                       # The time-attack levels of a track: seconds for the whole level, by difficulty.
                       "timeByDifficulties": [{"difficulty": 0, "time": 45.0}, {"difficulty": 1, "time": 40.0},
                                              {"difficulty": 2, "time": 35.0}]})
        track_records.append(record("TrackDefinition", track_id, fields))
    world_records = []
    for world_id, track_id, order, concept in world_rows():
        # A classic world names the concept its lesson teaches, so that the check can hold the lesson's
        # words to the cube's.
        concept_tags = ["concept=" + concept] if concept else []
        if concept in curve.CONCEPT_SHARE_FLOORS:
            concept_tags.append("minConceptShare=%g" % curve.CONCEPT_SHARE_FLOORS[concept])
        fields = link_tags(world_id, ["track=" + track_id, "type=world"] + concept_tags)
        fields.update({"orderInTrack": order, "levelsSpacing": [2, 0, 0], "hasConceptTutorial": concept is not None,
                       "ThemeId": looks.THEME_OF_WORLD.get(world_id, "Theme" + world_id)})
        world_records.append(record("WorldDefinition", world_id, fields))
    theme_records = [record("ThemeDefinition", theme_id, looks.theme_fields(hue))
                     for theme_id, hue in looks.THEME_HUES.items()]
    collectible_classes = {"Character": "CollectibleCharacterDefinition",
                           "Background": "CollectibleBackgroundDefinition", "Cube": "CollectibleCubeDefinition"}
    collectible_records = []
    for collectible_id, kind, index, price, owned in looks.COLLECTIBLES:
        fields = link_tags(collectible_id, ["type=" + kind])
        fields.update({"index": index, "diamondsPrice": price, "unlockedAtStart": owned})
        if kind == "Character":
            # The game's figures stand on their own origin.
            fields["inGameOffsetPosition"] = [0.0, 0.0, 0.0]
        collectible_records.append(record(collectible_classes[kind], collectible_id, fields))
    collection_records = []
    for collection_id, kind, index, theme in looks.COLLECTIONS:
        fields = link_tags(collection_id, ["type=collection"])
        fields.update({"collectibleType": looks.COLLECTIBLE_TYPES[kind], "index": index,
                       "icon": looks.COLLECTION_ICONS[collection_id], "ThemeId": theme,
                       "collectibleSpacing": [2.5, 0, 0]})
        collection_records.append(record("CollectionDefinition", collection_id, fields))
    leaderboard_records = [record("LeaderboardDefinition", board_id,
                                  {"tags": ["status=ok"], "isAvailable": True, "storeId": store_id,
                                   "recurrence": recurrence})
                           for board_id, store_id, recurrence in looks.LEADERBOARDS]
    files = [("Tracks", "TrackDatabase", "_tracks", track_records),
             ("Worlds", "WorldDatabase", "_worlds", world_records),
             ("Themes", "ThemeDatabase", "_themes", theme_records),
             ("Collectibles", "CollectibleDatabase", "_collectibles", collectible_records),
             ("Collections", "CollectionDatabase", "_collections", collection_records),
             ("Leaderboards", "LeaderboardDatabase", "_leaderboards", leaderboard_records)]
    for file_name, database_class, database_id, records in files:
        write("Definitions/%s.json" % file_name,
              [database(database_class, database_id, [r["name"] for r in records])] + records)


# Every database the configuration lists, in the order it loads them.
DATABASES = ["_tag_filters_database", "_sequences", "_levels", "_level_modifiers", "_fonts_database",
             "_tracks", "_worlds", "_themes", "_collectibles", "_collections", "_leaderboards", "_achievements",
             "_notifications"]


def configuration(database_ids):
    """The configuration resource: the global settings, the database of databases and the named filters."""
    fields = {
        "definitions": "Definitions",
        "supportedLanguages": settings.SUPPORTED_LANGUAGES,
        "defaultSettingsParameters": [{"key": key, "value": value} for key, value in settings.DEFAULT_PARAMETERS],
        "tokenColors": [{"token": token, "color": color} for token, color in settings.TOKEN_COLORS],
        "colorblindTokenColors": [{"token": token, "color": color}
                                  for token, color in settings.COLORBLIND_TOKEN_COLORS],
        "gameColors": [{"colorName": name, "color": color} for name, color in settings.GAME_COLORS],
        "dailyRewardSets": [{"weight": weight, "diamonds": diamonds}
                            for weight, diamonds in settings.DAILY_REWARD_SETS],
        "internetProbeAddresses": settings.INTERNET_PROBE_ADDRESSES,
        "playerRanks": [{"i18nKey": "ranks.%s.title" % rank, "icon": icon, "starsForNextRank": stars,
                         "rewards": {"diamond": diamonds}}
                        for rank, icon, stars, diamonds in settings.PLAYER_RANKS],
        "sprites": [{"spriteId": sprite_id, "sprite": sprite} for sprite_id, sprite in settings.SPRITES],
    }
    fields.update(services.settings_fields())
    write("Configuration.json", [record("GlobalSettings", "Configuration", fields),
                                 database("DefinitionDatabase", "Definitions", database_ids),
                                 database("TagFilterDatabase", "_tag_filters_database", [])])


def translation_packs():
    """One "Content" pack a language: titles of worlds and levels and the concept lessons."""
    packs = {language: [] for language in translations_worlds.LANGUAGES}

    def add(key, texts):
        for language in translations_worlds.LANGUAGES:
            packs[language].append({"translationId": key, "translationText": texts[language]})

    for world_id, _ in worlds.CLASSIC_WORLDS:
        titles = translations_worlds.WORLD_TITLES[world_id]
        add("levels.world.%s.title" % world_id, titles)
        add("tutorial.concept.%s.description" % world_id, translations_worlds.CONCEPT_LESSONS[world_id])
        for level_number in range(1, len(curve.CURVE[world_id]) + 1):
            add("levels.level.%s-%d.title" % (world_id, level_number),
                {language: "%s %d" % (title, level_number) for language, title in titles.items()})
    for world_id, _, rows in tracks.OTHER_WORLDS:
        titles = translations_worlds.OTHER_WORLD_TITLES[world_id]
        add("levels.world.%s.title" % world_id, titles)
        for level_number in range(1, len(rows) + 1):
            game_id = tracks.LEVEL_GAME_IDS.get((world_id, level_number), "%s-%d" % (world_id, level_number))
            texts = translations_worlds.LEVEL_TITLES.get(game_id) or \
                {language: "%s %d" % (title, level_number) for language, title in titles.items()}
            add("levels.level.%s.title" % game_id, texts)
    add("levels.world.%s.title" % tracks.DAILY_WORLD[0], translations_worlds.OTHER_WORLD_TITLES[tracks.DAILY_WORLD[0]])
    for level in tracks.RECURRENT_LEVELS:
        add("levels.level.%s.title" % level["gameId"], translations_worlds.LEVEL_TITLES[level["gameId"]])
    add("levels.level.%s.title" % translations_tutorial.GAME_ID,
        dict(zip(translations_tutorial.LANGUAGES, translations_tutorial.TITLE)))
    for collectible_id, kind, _, _, _ in looks.COLLECTIBLES:
        add("collections.collection.%s.%s" % (kind, collectible_id),
            dict(zip(translations_worlds.LANGUAGES, translations_looks.NAMES[collectible_id])))
    for rank in settings.PLAYER_RANKS:
        add("ranks.%s.title" % rank[0], dict(zip(translations_worlds.LANGUAGES, settings.RANK_TITLES[rank[0]])))
    for collection_id, _, _, _ in looks.COLLECTIONS:
        add("collections.collection." + collection_id,
            dict(zip(translations_worlds.LANGUAGES, translations_looks.NAMES[collection_id])))
    for number, language in enumerate(translations_worlds.LANGUAGES, start=1):
        name = "%s-Content_TranslationPack" % language
        pack = record("TranslationPack", name, {"language": number, "masterLanguage": 1,
                                                 "serializedTranslations": packs[language]})
        path = os.path.join(RESOURCES, "LanguagePacks", name + ".json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump(pack, out, ensure_ascii=False, indent=1)
            out.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", help="zintar2-tool, to refresh the provider table")
    args = parser.parse_args()
    providers = read_providers(args.tool)
    sequences, groups = sequence_records(providers)
    write("Definitions/Sequences.json", sequences)
    levels = classic_levels(providers, groups)
    write("Definitions/ClassicLevels.json", levels)
    others = other_levels(groups, providers) + recurrent_levels() + [tutorial_level()]
    write("Definitions/OtherLevels.json", others)
    write("Definitions/Levels.json",
          [database("LevelDatabase", "_levels", [r["name"] for r in levels + others])])
    write("Definitions/Modifiers.json", modifier_records())
    presentation_records()
    services.write_records(write, record, database)
    configuration(DATABASES)
    translation_packs()
    tutorial_labels()


if __name__ == "__main__":
    main()
