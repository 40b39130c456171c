#!/usr/bin/env python3
"""The app shell's texts (the loading screen) in the 23 languages, written to the "Shell" translation
packs: python3 content/tools/translations_shell.py. The explanations shown through the popup are the
results screens' texts."""

import packs

LANGUAGES = packs.LANGUAGES

TEXTS = {
    # The label under the loading screen's progress bar.
    "loading.label": ["Loading…", "Chargement…", "Wird geladen…", "Загрузка…", "正在加载…", "Cargando…",
                      "読み込み中…", "Ladataan…", "불러오는 중…", "Yükleniyor…", "در حال بارگذاری…",
                      "Caricamento…", "Carregando…", "載入中…", "Memuatkan…", "جارٍ التحميل…", "กำลังโหลด…",
                      "Laden…", "Ładowanie…", "Laddar…", "Laster inn…", "Indlæser…", "Завантаження…"],
}


def main():
    packs.write_packs("Shell", TEXTS)


if __name__ == "__main__":
    main()
