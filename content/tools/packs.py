"""What every translation script shares: the game's 23 languages in the order of their numbers, and the writing
of a feature's texts as one translation pack a language (content/resources/LanguagePacks/XX-Feature_...)."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PACKS = os.path.join(HERE, "..", "resources", "LanguagePacks")

# A language's number is its place here, from 1; English, the first, is every pack's master language.
LANGUAGES = ["EN", "FR", "DE", "RU", "ZH", "ES", "JA", "FI", "KO", "TR", "FA", "IT", "PT", "ZHT", "MS", "AR",
             "TH", "NL", "PL", "SV", "NO", "DA", "UK"]


def add(texts, key, *row):
    """One key's texts, in the order of LANGUAGES, into a feature's table."""
    assert len(row) == len(LANGUAGES), "%s: %d texts" % (key, len(row))
    assert key not in texts, key
    texts[key] = row


def french_spacing(text):
    """French sets a no-break space before ! ? : ; and %."""
    for mark in (":", ";", "!", "?", "%"):
        text = text.replace(" " + mark, "\u00a0" + mark)
    return text


def write_packs(feature, texts):
    """Writes the "XX-<feature>_TranslationPack" of every language from a table of key -> texts."""
    for key, row in texts.items():
        assert len(row) == len(LANGUAGES), key
    for index, language in enumerate(LANGUAGES):
        name = "%s-%s_TranslationPack" % (language, feature)
        translations = [{"translationId": key,
                         "translationText": french_spacing(row[index]) if language == "FR" else row[index]}
                        for key, row in texts.items()]
        pack = {"class": "TranslationPack", "name": name,
                "fields": {"language": index + 1, "masterLanguage": 1, "serializedTranslations": translations}}
        with open(os.path.join(PACKS, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(pack, out, ensure_ascii=False, indent=1)
            out.write("\n")
