#!/usr/bin/env python3
"""The texts of play itself, in all 23 languages, written to one "Play" pack a language:

    content/tools/translations_play.py

Each row lists the texts in the order of LANGUAGES. Informal address wherever the language allows it in games;
Brazilian Portuguese; Simplified Chinese for ZH and Traditional for ZHT; Bokmål for NO. The words for "door"
and "rule" are the tutorial's."""
import packs


LANGUAGES = packs.LANGUAGES

TEXTS = {}


def add(key, *texts):
    packs.add(TEXTS, key, *texts)


# ---- Why the player died, shown from the death until play goes on. ----

add("game.death.timeUp",
    "Time's up! One of the doors was right.", "Temps écoulé ! Une des portes était bonne.",
    "Zeit abgelaufen! Eine der Türen war richtig.", "Время вышло! Одна из дверей была верной.",
    "时间到！其中一扇门是对的。", "¡Se acabó el tiempo! Una de las puertas era correcta.",
    "時間切れ！正解のドアがあったよ。", "Aika loppui! Yksi ovista oli oikein.", "시간 초과! 문 하나가 정답이었어요.",
    "Süre doldu! Kapılardan biri doğruydu.", "وقت تمام شد! یکی از درها درست بود.",
    "Tempo scaduto! Una delle porte era giusta.", "O tempo acabou! Uma das portas estava certa.",
    "時間到！其中一扇門是對的。", "Masa tamat! Salah satu pintu adalah betul.", "انتهى الوقت! كان أحد الأبواب صحيحًا.",
    "หมดเวลา! มีประตูบานหนึ่งที่ถูก", "De tijd is om! Een van de deuren was goed.", "Czas minął! Jedne z drzwi były dobre.",
    "Tiden är ute! En av dörrarna var rätt.", "Tiden er ute! En av dørene var riktig.",
    "Tiden er gået! En af dørene var rigtig.", "Час вийшов! Одні з дверей були правильні.")
add("game.death.wrongDoor",
    "Wrong door! Read the rule again.", "Mauvaise porte ! Relis la règle.", "Falsche Tür! Lies die Regel noch einmal.",
    "Не та дверь! Прочитай правило ещё раз.", "走错门了！再读一遍规则。", "¡Puerta equivocada! Vuelve a leer la regla.",
    "ちがうドア！ルールをもう一度読もう。", "Väärä ovi! Lue sääntö uudelleen.", "틀린 문이에요! 규칙을 다시 읽어 보세요.",
    "Yanlış kapı! Kuralı yeniden oku.", "در اشتباه! دوباره قانون را بخوان.", "Porta sbagliata! Rileggi la regola.",
    "Porta errada! Leia a regra de novo.", "走錯門了！再讀一遍規則。", "Pintu salah! Baca peraturan sekali lagi.",
    "باب خاطئ! اقرأ القاعدة مرة أخرى.", "ผิดประตู! อ่านกฎอีกครั้ง", "Verkeerde deur! Lees de regel nog eens.",
    "Złe drzwi! Przeczytaj regułę jeszcze raz.", "Fel dörr! Läs regeln igen.", "Feil dør! Les regelen en gang til.",
    "Forkert dør! Læs reglen igen.", "Не ті двері! Прочитай правило ще раз.")

# ---- The name of the stamp the cube sets behind a sentence that lies: the lesson of the lies world teaches
# it in bold, in the same form. ----

add("game.lieMark.name",
    "stamp", "tampon", "Stempel", "штамп", "印章", "sello", "スタンプ", "leima", "도장", "damga", "مهر", "timbro",
    "carimbo", "印章", "cop", "ختم", "ตราประทับ", "stempel", "pieczątka", "stämpel", "stempel", "stempel", "штамп")


def main():
    packs.write_packs("Play", TEXTS)


if __name__ == "__main__":
    main()
