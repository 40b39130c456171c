#!/usr/bin/env python3
"""The texts of the collections section (its caption, its main button, its instructions) in all 23
languages, written to one "Collections" pack a language:

    content/tools/translations_collections.py

The collections' and collectibles' own names live in the content packs (translations_looks.py). Each row
lists the texts in the order of LANGUAGES, in the register of the menu's pack: informal address wherever the
language allows it in games; Brazilian Portuguese; Simplified Chinese for ZH and Traditional for ZHT; Bokmål
for NO. The price is {{COST}}, followed by the diamond glyph."""
import packs


LANGUAGES = packs.LANGUAGES

TEXTS = {}


def add(key, *texts):
    packs.add(TEXTS, key, *texts)


DIAMOND = "<sprite=0>"

# ---- The caption over the collection in front. ----

add("collections.label",
    "Collections", "Collections", "Sammlungen", "Коллекции", "收藏", "Colecciones", "コレクション", "Kokoelmat",
    "컬렉션", "Koleksiyonlar", "مجموعه‌ها", "Collezioni", "Coleções", "收藏", "Koleksi", "المجموعات", "คอลเลกชัน",
    "Collecties", "Kolekcje", "Samlingar", "Samlinger", "Samlinger", "Колекції")

# ---- The main button: choose an owned collectible, the one in use, buy one. ----

add("collections.button.select.label",
    "Choose", "Choisir", "Auswählen", "Выбрать", "选择", "Elegir", "選ぶ", "Valitse", "선택", "Seç", "انتخاب کن",
    "Scegli", "Escolher", "選擇", "Pilih", "اختر", "เลือก", "Kiezen", "Wybierz", "Välj", "Velg", "Vælg", "Обрати")
add("collections.button.selected.label",
    "Chosen", "Choisi", "Ausgewählt", "Выбрано", "已选择", "Elegido", "選択中", "Valittu", "선택됨", "Seçildi",
    "انتخاب شد", "Scelto", "Escolhido", "已選擇", "Dipilih", "تم الاختيار", "เลือกแล้ว", "Gekozen", "Wybrano", "Vald",
    "Valgt", "Valgt", "Обрано")
add("collections.button.unlock.label",
    *("%s {{COST}} %s" % (verb, DIAMOND) for verb in (
        "Unlock", "Débloquer", "Freischalten", "Открыть за", "解锁", "Desbloquear", "解放", "Avaa", "잠금 해제",
        "Aç:", "باز کن با", "Sblocca", "Desbloquear", "解鎖", "Buka", "افتح مقابل", "ปลดล็อก", "Ontgrendel",
        "Odblokuj", "Lås upp", "Lås opp", "Lås op", "Відкрити за")))

# ---- The instructions under the carousel. ----

add("menu.instructions.collections",
    "Drag or use the arrow keys to choose; up and down change the collection",
    "Fais glisser ou utilise les flèches pour choisir ; haut et bas changent de collection",
    "Wische oder nutze die Pfeiltasten zum Wählen; hoch und runter wechseln die Sammlung",
    "Листай или жми стрелки, чтобы выбрать; вверх и вниз меняют коллекцию",
    "拖动或使用方向键选择；上下键切换收藏",
    "Desliza o usa las flechas para elegir; arriba y abajo cambian de colección",
    "ドラッグか矢印キーで選ぼう。上下でコレクションを切り替え",
    "Vedä tai valitse nuolinäppäimillä; ylös ja alas vaihtavat kokoelmaa",
    "드래그하거나 방향키로 고르세요. 위아래로 컬렉션을 바꿔요",
    "Seçmek için kaydır ya da ok tuşlarını kullan; yukarı ve aşağı koleksiyonu değiştirir",
    "برای انتخاب بکش یا از کلیدهای جهت‌نما استفاده کن؛ بالا و پایین مجموعه را عوض می‌کنند",
    "Trascina o usa le frecce per scegliere; su e giù cambiano collezione",
    "Arraste ou use as setas para escolher; cima e baixo trocam a coleção",
    "拖曳或使用方向鍵選擇；上下鍵切換收藏",
    "Seret atau guna kekunci anak panah untuk memilih; atas dan bawah menukar koleksi",
    "اسحب أو استخدم مفاتيح الأسهم للاختيار؛ الأعلى والأسفل يبدّلان المجموعة",
    "ลากหรือใช้ปุ่มลูกศรเพื่อเลือก ขึ้นและลงเพื่อเปลี่ยนคอลเลกชัน",
    "Sleep of gebruik de pijltjestoetsen om te kiezen; omhoog en omlaag wisselen van collectie",
    "Przeciągnij lub użyj strzałek, aby wybrać; góra i dół zmieniają kolekcję",
    "Dra eller använd piltangenterna för att välja; upp och ner byter samling",
    "Dra eller bruk piltastene for å velge; opp og ned bytter samling",
    "Træk eller brug piletasterne for at vælge; op og ned skifter samling",
    "Гортай або тисни стрілки, щоб обрати; вгору і вниз змінюють колекцію")


def main():
    packs.write_packs("Collections", TEXTS)


if __name__ == "__main__":
    main()
