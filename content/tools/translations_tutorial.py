"""The first-run tutorial level: its rooms and the texts it shows, in the order of LANGUAGES."""

import packs

# Three rooms of plain directions: the first names a door, the second names the door not to take, the third
# is any direction, played against the clock once the player taps.
GAME_ID = "Tutorial"
START_SEQUENCES = ["Directions.Left", "Directions.NotLeft"]
ROOM_COUNT = 3

LANGUAGES = packs.LANGUAGES

TITLE = ["Tutorial", "Tutoriel", "Einführung", "Обучение", "教程", "Tutorial", "チュートリアル", "Opastus",
         "튜토리얼", "Eğitim", "آموزش", "Tutorial", "Tutorial", "教學", "Tutorial", "البرنامج التعليمي",
         "บทช่วยสอน", "Uitleg", "Samouczek", "Introduktion", "Opplæring", "Introduktion", "Навчання"]

# tutorial.label.room{room}.label{label}: the floating labels beside the cube, room by room.
LABELS = {
    (1, 1): ["Read the rule on the cube.", "Lis la règle sur le cube.", "Lies die Regel auf dem Würfel.",
             "Прочитай правило на кубе.", "阅读方块上的规则。", "Lee la regla del cubo.", "キューブのルールを読もう。",
             "Lue kuution sääntö.", "큐브에 적힌 규칙을 읽어 보세요.", "Küpün üzerindeki kuralı oku.",
             "قانون روی مکعب را بخوان.", "Leggi la regola sul cubo.", "Leia a regra no cubo.", "閱讀方塊上的規則。",
             "Baca peraturan pada kiub.", "اقرأ القاعدة على المكعب.", "อ่านกฎบนลูกบาศก์", "Lees de regel op de kubus.",
             "Przeczytaj regułę na sześcianie.", "Läs regeln på kuben.", "Les regelen på kuben.",
             "Læs reglen på terningen.", "Прочитай правило на кубі."],
    (1, 2): ["Swipe towards the door it names.", "Glisse vers la porte qu'elle indique.",
             "Wische zur Tür, die sie nennt.", "Проведи пальцем к названной двери.", "朝规则所说的门滑动。",
             "Desliza hacia la puerta que indica.", "示されたドアの方へスワイプしよう。", "Pyyhkäise kohti sen nimeämää ovea.",
             "규칙이 가리키는 문 쪽으로 밀어 보세요.", "Belirttiği kapıya doğru kaydır.", "به سمت دری که می‌گوید بکش.",
             "Scorri verso la porta indicata.", "Deslize em direção à porta indicada.", "朝規則所說的門滑動。",
             "Leret ke arah pintu yang disebut.", "اسحب نحو الباب الذي تذكره.", "ปัดไปยังประตูที่กฎบอก",
             "Veeg naar de deur die hij noemt.", "Przesuń w stronę wskazanych drzwi.", "Svep mot dörren den nämner.",
             "Sveip mot døren den nevner.", "Stryg mod den dør, den nævner.", "Проведи пальцем до названих дверей."],
    (2, 1): ["Some rules name a door to avoid.", "Certaines règles indiquent une porte à éviter.",
             "Manche Regeln nennen eine Tür, die du meiden sollst.", "Некоторые правила называют дверь, которой нужно избегать.",
             "有些规则说的是要避开的门。", "Algunas reglas indican una puerta que evitar.", "避けるべきドアを示すルールもあるよ。",
             "Jotkin säännöt nimeävät oven, jota pitää välttää.", "피해야 할 문을 알려 주는 규칙도 있어요.",
             "Bazı kurallar kaçınman gereken kapıyı söyler.", "بعضی قانون‌ها دری را می‌گویند که نباید بروی.",
             "Alcune regole indicano una porta da evitare.", "Algumas regras indicam uma porta a evitar.",
             "有些規則說的是要避開的門。", "Sesetengah peraturan menyebut pintu yang perlu dielak.",
             "بعض القواعد تذكر بابًا يجب تجنبه.", "กฎบางข้อบอกประตูที่ต้องหลีกเลี่ยง",
             "Sommige regels noemen een deur om te vermijden.", "Niektóre reguły wskazują drzwi, których należy unikać.",
             "Vissa regler nämner en dörr att undvika.", "Noen regler nevner en dør du skal unngå.",
             "Nogle regler nævner en dør, du skal undgå.", "Деякі правила називають двері, яких слід уникати."],
    (2, 2): ["Any other open door is right.", "Toute autre porte ouverte est bonne.",
             "Jede andere offene Tür ist richtig.", "Любая другая открытая дверь подойдёт.", "其他任何打开的门都是对的。",
             "Cualquier otra puerta abierta es correcta.", "ほかの開いているドアならどれでも正解。",
             "Mikä tahansa muu avoin ovi on oikein.", "다른 열린 문은 모두 정답이에요.", "Diğer açık kapıların hepsi doğrudur.",
             "هر در باز دیگری درست است.", "Qualsiasi altra porta aperta va bene.", "Qualquer outra porta aberta está certa.",
             "其他任何打開的門都是對的。", "Mana-mana pintu terbuka yang lain adalah betul.",
             "أي باب مفتوح آخر صحيح.", "ประตูที่เปิดอยู่บานอื่นถูกทั้งหมด", "Elke andere open deur is goed.",
             "Każde inne otwarte drzwi są dobre.", "Alla andra öppna dörrar är rätt.", "Alle andre åpne dører er riktige.",
             "Enhver anden åben dør er rigtig.", "Будь-які інші відчинені двері підходять."],
    (3, 1): ["From now on, the clock is ticking.", "Désormais, le temps est compté.", "Ab jetzt läuft die Zeit.",
             "Теперь время ограничено.", "从现在起，时间开始计时。", "A partir de ahora, corre el tiempo.",
             "ここからは時間制限があるよ。", "Tästä lähtien kello käy.", "이제부터는 시간이 흘러요.",
             "Artık zaman işliyor.", "از این به بعد زمان می‌گذرد.", "D'ora in poi, il tempo scorre.",
             "A partir de agora, o tempo está correndo.", "從現在起，時間開始計時。", "Mulai sekarang, masa berjalan.",
             "من الآن فصاعدًا، الوقت يمضي.", "ต่อจากนี้ไปจะมีการจับเวลา", "Vanaf nu tikt de klok.",
             "Od teraz liczy się czas.", "Från och med nu tickar klockan.", "Fra nå av tikker klokka.",
             "Fra nu af tikker uret.", "Відтепер час іде."],
    (3, 2): ["Answer before the time runs out.", "Réponds avant la fin du temps.", "Antworte, bevor die Zeit abläuft.",
             "Ответь, пока не вышло время.", "在时间用完之前作答。", "Responde antes de que se acabe el tiempo.",
             "時間切れになる前に答えよう。", "Vastaa ennen kuin aika loppuu.", "시간이 다 되기 전에 답하세요.",
             "Süre bitmeden cevap ver.", "پیش از تمام شدن زمان پاسخ بده.", "Rispondi prima che scada il tempo.",
             "Responda antes que o tempo acabe.", "在時間用完之前作答。", "Jawab sebelum masa tamat.",
             "أجب قبل أن ينفد الوقت.", "ตอบก่อนหมดเวลา", "Antwoord voordat de tijd om is.",
             "Odpowiedz, zanim skończy się czas.", "Svara innan tiden tar slut.", "Svar før tiden renner ut.",
             "Svar, før tiden løber ud.", "Відповідай, поки не сплив час."],
    (3, 3): ["Tap the screen when you are ready.", "Touche l'écran quand tu veux commencer.",
             "Tippe auf den Bildschirm, wenn du bereit bist.", "Коснись экрана, когда захочешь начать.", "准备好后点击屏幕。",
             "Toca la pantalla cuando quieras empezar.", "準備ができたら画面をタップしよう。", "Napauta näyttöä, kun olet valmis.",
             "준비되면 화면을 탭하세요.", "Hazır olduğunda ekrana dokun.", "هر وقت آماده بودی روی صفحه بزن.",
             "Tocca lo schermo quando vuoi iniziare.", "Toque na tela quando quiser começar.", "準備好後點擊螢幕。",
             "Ketik skrin apabila anda bersedia.", "اضغط على الشاشة عندما تكون مستعدًا.", "แตะหน้าจอเมื่อพร้อม",
             "Tik op het scherm als je klaar bent.", "Gdy zechcesz zacząć, dotknij ekranu.",
             "Tryck på skärmen när du är redo.", "Trykk på skjermen når du er klar.", "Tryk på skærmen, når du er klar.",
             "Торкнися екрана, коли захочеш почати."],
}


def label_key(room, label):
    return "tutorial.label.room%d.label%d" % (room, label)
