#!/usr/bin/env python3
"""The app shell's texts (the loading screen, the popups it shows) in the 23 languages, written to the
"Shell" translation packs: python3 content/tools/translations_shell.py"""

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

# The OK button of every explanation: the word the concept lesson's button already uses.
GOT_IT = ["Got it!", "Compris\u00a0!", "Verstanden!", "Понятно!", "知道了！", "¡Entendido!", "わかった！", "Selvä!",
          "알겠어요!", "Anladım!", "فهمیدم!", "Capito!", "Entendi!", "知道了！", "Faham!", "فهمت!", "เข้าใจแล้ว!",
          "Begrepen!", "Rozumiem!", "Uppfattat!", "Skjønner!", "Forstået!", "Зрозуміло!"]

TEXTS.update({
    # The popup that explains the double tap (Space on a keyboard) in the first room of a level.
    "doubleTapTutorial.title": [
        "Cut the wait short", "Écourte l'attente", "Warten abkürzen", "Сократи ожидание", "缩短等待", "Acorta la espera",
        "待ち時間を短く", "Lyhennä odotusta", "기다림 줄이기", "Beklemeyi kısalt", "انتظار را کوتاه کن", "Accorcia l'attesa",
        "Encurte a espera", "縮短等待", "Pendekkan penantian", "اختصر الانتظار", "ย่นเวลารอ", "Kort het wachten in",
        "Skróć czekanie", "Korta väntan", "Kort ned ventetiden", "Forkort ventetiden", "Скороти очікування"],
    "doubleTapTutorial.description": [
        "When waiting is the right answer, double-tap the screen or press Space and the timer runs out quickly.",
        "Quand il faut attendre, touche deux fois l'écran ou appuie sur Espace\u00a0: le temps s'écoule aussitôt.",
        "Wenn Warten die richtige Antwort ist, tippe zweimal auf den Bildschirm oder drücke die Leertaste, dann läuft die Zeit schnell ab.",
        "Если правильный ответ — ждать, дважды коснись экрана или нажми пробел, и время быстро истечёт.",
        "当正确答案是等待时，双击屏幕或按空格键，时间就会很快走完。",
        "Cuando esperar sea la respuesta correcta, toca dos veces la pantalla o pulsa Espacio y el tiempo se agotará enseguida.",
        "待つのが正解のときは、画面をダブルタップするかスペースキーを押すと、時間がすぐに終わるよ。",
        "Kun odottaminen on oikea vastaus, napauta näyttöä kahdesti tai paina välilyöntiä, niin aika kuluu nopeasti loppuun.",
        "기다리는 것이 정답일 때는 화면을 두 번 탭하거나 스페이스 키를 누르면 시간이 빠르게 끝나요.",
        "Beklemek doğru cevapsa ekrana iki kez dokun ya da Boşluk tuşuna bas; süre hızla dolar.",
        "وقتی صبر کردن جواب درست است، دو بار روی صفحه بزن یا کلید فاصله را فشار بده تا زمان زود تمام شود.",
        "Quando la risposta giusta è aspettare, tocca due volte lo schermo o premi Spazio e il tempo finirà subito.",
        "Quando esperar for a resposta certa, toque duas vezes na tela ou aperte Espaço e o tempo acaba rapidinho.",
        "當正確答案是等待時，點兩下螢幕或按空白鍵，時間就會很快走完。",
        "Apabila menunggu ialah jawapan yang betul, ketik skrin dua kali atau tekan kekunci ruang dan masa akan tamat dengan cepat.",
        "عندما يكون الانتظار هو الإجابة الصحيحة، انقر على الشاشة مرتين أو اضغط مفتاح المسافة لينتهي الوقت بسرعة.",
        "เมื่อการรอคือคำตอบที่ถูก ให้แตะหน้าจอสองครั้งหรือกดแป้นเว้นวรรค แล้วเวลาจะหมดอย่างรวดเร็ว",
        "Als wachten het goede antwoord is, tik dan twee keer op het scherm of druk op de spatiebalk, dan loopt de tijd snel af.",
        "Gdy właściwą odpowiedzią jest czekanie, stuknij dwukrotnie w ekran lub naciśnij spację, a czas szybko minie.",
        "När det rätta svaret är att vänta, dubbeltryck på skärmen eller tryck på mellanslag så rinner tiden snabbt ut.",
        "Når det riktige svaret er å vente, dobbelttrykker du på skjermen eller trykker på mellomromstasten, så renner tiden fort ut.",
        "Når det rigtige svar er at vente, så dobbelttryk på skærmen eller tryk på mellemrum, så løber tiden hurtigt ud.",
        "Коли правильна відповідь — чекати, двічі торкнися екрана або натисни пробіл, і час швидко спливе."],
    "doubleTapTutorial.okButton": GOT_IT,
    # The notice before a level with twists, once, until the player discards it.
    "twistedLevelTutorial.title": [
        "A level with twists!", "Un niveau à rebondissements\u00a0!", "Ein Level mit Wendungen!", "Уровень с сюрпризами!",
        "带花样变化的关卡！", "¡Un nivel con giros!", "ひとひねりあるレベル！", "Taso täynnä yllätyksiä!", "반전이 있는 레벨!",
        "Sürprizli bir bölüm!", "مرحله‌ای با پیچ‌وتاب!", "Un livello con colpi di scena!", "Uma fase com reviravoltas!",
        "帶花樣變化的關卡！", "Tahap dengan kejutan!", "مرحلة فيها مفاجآت!", "ด่านที่มีการพลิกแพลง!", "Een level met wendingen!",
        "Poziom ze zwrotami akcji!", "En nivå med vändningar!", "Et nivå med vendinger!", "En bane med vendinger!",
        "Рівень із несподіванками!"],
    "twistedLevelTutorial.description": [
        "Twists change the rules of this level. Press a twist's button beside the cube to read about it again.",
        "Les rebondissements changent les règles de ce niveau. Appuie sur le bouton d'un rebondissement, à côté du cube, pour le relire.",
        "Wendungen ändern die Regeln dieses Levels. Tippe neben dem Würfel auf den Knopf einer Wendung, um sie noch einmal zu lesen.",
        "Сюрпризы меняют правила этого уровня. Нажми на кнопку сюрприза рядом с кубом, чтобы прочитать о нём снова.",
        "花样变化会改变本关的规则。点按方块旁的花样按钮，可以再次查看说明。",
        "Los giros cambian las reglas de este nivel. Pulsa el botón de un giro, junto al cubo, para volver a leerlo.",
        "ひとひねりがこのレベルのルールを変えるよ。キューブの横にあるボタンを押すと、もう一度説明を読めるよ。",
        "Yllätykset muuttavat tämän tason sääntöjä. Paina yllätyksen painiketta kuution vieressä, niin voit lukea siitä uudelleen.",
        "반전이 이 레벨의 규칙을 바꿔요. 큐브 옆의 반전 버튼을 누르면 설명을 다시 볼 수 있어요.",
        "Sürprizler bu bölümün kurallarını değiştirir. Yeniden okumak için küpün yanındaki sürpriz düğmesine bas.",
        "پیچ‌وتاب‌ها قانون‌های این مرحله را تغییر می‌دهند. برای خواندن دوباره، دکمهٔ هر پیچ‌وتاب را کنار مکعب بزن.",
        "I colpi di scena cambiano le regole di questo livello. Premi il pulsante di un colpo di scena, accanto al cubo, per rileggerlo.",
        "As reviravoltas mudam as regras desta fase. Toque no botão de uma reviravolta, ao lado do cubo, para ler de novo.",
        "花樣變化會改變本關的規則。點按方塊旁的花樣按鈕，可以再次查看說明。",
        "Kejutan mengubah peraturan tahap ini. Tekan butang kejutan di sebelah kiub untuk membacanya semula.",
        "المفاجآت تغيّر قواعد هذه المرحلة. اضغط زر المفاجأة بجانب المكعب لتقرأ عنها مرة أخرى.",
        "การพลิกแพลงจะเปลี่ยนกฎของด่านนี้ กดปุ่มการพลิกแพลงข้างลูกบาศก์เพื่ออ่านอีกครั้ง",
        "Wendingen veranderen de regels van dit level. Druk op de knop van een wending naast de kubus om die opnieuw te lezen.",
        "Zwroty akcji zmieniają zasady tego poziomu. Naciśnij przycisk zwrotu akcji obok sześcianu, aby przeczytać o nim ponownie.",
        "Vändningar ändrar reglerna på den här nivån. Tryck på en vändnings knapp bredvid kuben för att läsa om den igen.",
        "Vendinger endrer reglene på dette nivået. Trykk på knappen til en vending ved siden av kuben for å lese om den igjen.",
        "Vendinger ændrer reglerne på denne bane. Tryk på en vendings knap ved siden af terningen for at læse om den igen.",
        "Несподіванки змінюють правила цього рівня. Натисни кнопку несподіванки біля куба, щоб прочитати про неї знову."],
    "twistedLevelTutorial.okButton": GOT_IT,
    "twistedLevelTutorial.discardButton": [
        "Don't show again", "Ne plus afficher", "Nicht mehr zeigen", "Больше не показывать", "不再显示", "No volver a mostrar",
        "今後は表示しない", "Älä näytä uudelleen", "다시 보지 않기", "Bir daha gösterme", "دیگر نشان نده", "Non mostrare più",
        "Não mostrar de novo", "不再顯示", "Jangan tunjuk lagi", "لا تعرض هذا مجددًا", "ไม่ต้องแสดงอีก", "Niet meer tonen",
        "Nie pokazuj więcej", "Visa inte igen", "Ikke vis igjen", "Vis ikke igen", "Більше не показувати"],
    # The OK button of a twist's explanation opened from its button beside the cube.
    "twistsTutorial.okButton": GOT_IT,
})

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
