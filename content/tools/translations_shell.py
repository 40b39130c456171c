#!/usr/bin/env python3
"""The app shell's texts (the loading screen) in the 23 languages, written to the "Shell" translation
packs: python3 content/tools/translations_shell.py. The explanations shown through the popup are the
results screens' texts."""

import json
import os

LANGUAGES = ["EN", "FR", "DE", "RU", "ZH", "ES", "JA", "FI", "KO", "TR", "FA", "IT", "PT", "ZHT", "MS", "AR",
             "TH", "NL", "PL", "SV", "NO", "DA", "UK"]

TEXTS = {
    # The label under the loading screen's progress bar.
    "loading.label": ["Loading…", "Chargement…", "Wird geladen…", "Загрузка…", "正在加载…", "Cargando…",
                      "読み込み中…", "Ladataan…", "불러오는 중…", "Yükleniyor…", "در حال بارگذاری…",
                      "Caricamento…", "Carregando…", "載入中…", "Memuatkan…", "جارٍ التحميل…", "กำลังโหลด…",
                      "Laden…", "Ładowanie…", "Laddar…", "Laster inn…", "Indlæser…", "Завантаження…"],
}


RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def main():
    for key, row in TEXTS.items():
        assert len(row) == len(LANGUAGES), key
    for number, language in enumerate(LANGUAGES, start=1):
        name = "%s-Shell_TranslationPack" % language
        entries = [{"translationId": key, "translationText": row[number - 1]} for key, row in TEXTS.items()]
        pack = {"class": "TranslationPack", "name": name,
                "fields": {"language": number, "masterLanguage": 1, "serializedTranslations": entries}}
        with open(os.path.join(RESOURCES, "LanguagePacks", name + ".json"), "w", encoding="utf-8") as out:
            json.dump(pack, out, ensure_ascii=False, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
